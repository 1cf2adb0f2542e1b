#include "core/rules/ad_variant.h"

#include <cmath>

namespace ad_variant {

double adsNumFromDraw(double draw) { return std::floor(draw * 10 + 0.5); }

bool isVariantA(double adsNum) { return adsNum < 3; }

}  // namespace ad_variant
