// How the pages of the item box and of the player sheet turn.
#pragma once

namespace orvanta {

class object;
class text;

// The value is the change in the page number, and the side from which the new page comes.
enum class turn { back = -1, forward = 1 };

// Moves `page` one place among `count` pages. False, with nothing changed, at the first or the last.
bool turn_page(int& page, int count, turn way);

// Each of these replaces whatever motion the page had, so quick presses never leave it half-way or hidden.
void bump_page(object& page, turn way);
void slide_page_in(object& page, turn way);
void slide_page_out(object& page, turn way);

void show_page_number(text& label, int page, int count);

}  // namespace orvanta
