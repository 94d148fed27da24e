# Lays out build/assets: the text assets as they are, and the sheets and clips made from their sources.
set(asset_sources ${CMAKE_SOURCE_DIR}/assets)
set(asset_output ${CMAKE_BINARY_DIR}/assets)

file(MAKE_DIRECTORY ${asset_output})
foreach(entry data scenes prefab settings.json)
  file(CREATE_LINK ${asset_sources}/${entry} ${asset_output}/${entry} SYMBOLIC)
endforeach()

set(asset_scratch ${CMAKE_BINARY_DIR}/asset_scratch)
set(built_assets)

# Every folder of art with a sheet.json is a sprite sheet.
file(GLOB sheet_settings CONFIGURE_DEPENDS ${asset_sources}/art/*/sheet.json)
foreach(settings ${sheet_settings})
  cmake_path(GET settings PARENT_PATH folder)
  cmake_path(GET folder FILENAME key)
  file(GLOB drawings CONFIGURE_DEPENDS ${folder}/*.svg)
  # The listing changes when a drawing is removed, which no file's date would tell.
  set(listing ${CMAKE_BINARY_DIR}/CMakeFiles/${key}.drawings)
  file(CONFIGURE OUTPUT ${listing} CONTENT "${drawings}\n")
  add_custom_command(
    OUTPUT ${asset_output}/art/${key}.json
    COMMAND orvanta_sheet ${folder} ${asset_output}/art ${asset_scratch}/art/${key}
    DEPENDS orvanta_sheet ${settings} ${listing} ${drawings}
    COMMENT "Packing sheet ${key}"
    VERBATIM)
  list(APPEND built_assets ${asset_output}/art/${key}.json)
endforeach()

# Every recipe is a clip. One that plays scores depends on those it names.
set(make_clip ${CMAKE_SOURCE_DIR}/tools/assets/make-clip)
file(MAKE_DIRECTORY ${asset_output}/sound)
file(GLOB recipes CONFIGURE_DEPENDS ${asset_sources}/sound/*/*.recipe)
foreach(recipe ${recipes})
  cmake_path(GET recipe PARENT_PATH folder)
  cmake_path(GET recipe STEM key)
  file(STRINGS ${recipe} score_lines REGEX "^score ")
  string(REGEX MATCHALL "[^ ;]+\\.abc" scores "${score_lines}")
  list(TRANSFORM scores PREPEND ${folder}/)
  if(scores)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${recipe})
  endif()
  add_custom_command(
    OUTPUT ${asset_output}/sound/${key}.ogg
    COMMAND ${make_clip} ${recipe} ${asset_output}/sound/${key}.ogg
    DEPENDS ${make_clip} ${recipe} ${scores}
    COMMENT "Making clip ${key}"
    VERBATIM)
  list(APPEND built_assets ${asset_output}/sound/${key}.ogg)
endforeach()

add_custom_target(assets ALL DEPENDS ${built_assets})
