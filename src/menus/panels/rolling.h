// How a number on a panel rolls towards its true value. Both answer the number shown one frame later.
#pragma once

namespace orvanta {

// By as much as 611 a frame, and the last twenty one by one.
int roll_counter(int shown, int held);

// By as much as 61 a frame.
int roll_health(int shown, int health);

}  // namespace orvanta
