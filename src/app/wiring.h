// Each of these tells the stage how to make the components that one room's layouts name, and hands the main controller
// what it needs of that room.
#pragma once

namespace orvanta {

class game;

// Before the main scene is made, since it uses them.
void wire_panels(game& played);

// Once every controller exists.
void wire_main(game& played);
void wire_rumours(game& played);
void wire_map(game& played);
void wire_look(game& played);
void wire_story(game& played);
void wire_script(game& played);
void wire_events(game& played);
void wire_menus(game& played);

}  // namespace orvanta
