#pragma once
// Constants of the mathematics.

/// The value that stands for an unbounded length or distance: larger than any measure of a model.
inline constexpr double QORMathInfinite = 1.0e20;
