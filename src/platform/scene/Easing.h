#pragma once
// The easing curves of the eased actions, as plain functions of the progress t.
// Every curve gives exactly 0 at t = 0 and exactly 1 at t = 1, so an eased action ends
// precisely where its plain form would; between the ends a curve may leave 0..1 (the
// back curves overshoot, the elastic one swings). Values of t outside 0..1 (an eased
// action inside another eased action) follow the same formula.
namespace platform::easing {

// The overshoot of the back curves (about 10 % past the end).
inline constexpr float kBackOvershoot = 1.70158f;
// The default period of the elastic curve.
inline constexpr float kElasticPeriod = 0.3f;

float linear(float t);
// Pulls back a little first, then runs to the end.
float backIn(float t);
// Runs past the end a little, then settles on it: the game's most common arrival.
float backOut(float t);
float backInOut(float t);
// Starts very slowly and accelerates; normalised so that it starts at 0 and ends at 1.
float exponentialIn(float t);
// Swings around the start, then around the end; `period` below or at 0 (or NaN) uses
// the default.
float elasticInOut(float t, float period = kElasticPeriod);
// t to the power 1 / rate: fast first, then slowing down. A rate that is not above 0
// (or NaN) counts as 1, i.e. linear.
float easeOut(float t, float rate);

}  // namespace platform::easing
