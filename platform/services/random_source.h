#pragma once
// Uniform random numbers.
namespace platform {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A number in [0, 1).
    virtual double next() = 0;
};

}  // namespace platform
