#pragma once
// The advertisement variant, drawn once a run: variant A one run in four.
namespace ad_variant {

// `draw` in [0, 1) scaled to 0 .. 10 and rounded half up, so 0 and 10 are
// half as likely as each of 1 .. 9.
double adsNumFromDraw(double draw);

// adsNum below 3 (a draw below 0.25).
bool isVariantA(double adsNum);

}  // namespace ad_variant
