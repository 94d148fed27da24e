# Lays out build/assets: the text assets as they are, and the sheets and clips made from their sources.
set(asset_sources ${CMAKE_SOURCE_DIR}/assets)
set(asset_output ${CMAKE_BINARY_DIR}/assets)

file(MAKE_DIRECTORY ${asset_output})
foreach(entry data scenes prefab settings.json)
  file(CREATE_LINK ${asset_sources}/${entry} ${asset_output}/${entry} SYMBOLIC)
endforeach()

add_custom_target(assets ALL)
