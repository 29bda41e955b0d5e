/*
 * Stores three coordinates, zero by default, for points and vectors to inherit; the fields are
 * protected so that the derived classes can compute on them directly.
 */
#pragma once
// The three coordinates that points and vectors share, with their accessors.

class QORMathTriple {
 public:
  constexpr QORMathTriple() = default;
  constexpr QORMathTriple(double x, double y, double z) : x_(x), y_(y), z_(z) {}

  double GetX() const { return x_; }
  double GetY() const { return y_; }
  double GetZ() const { return z_; }
  void GetCoord(double& x, double& y, double& z) const {
    x = x_;
    y = y_;
    z = z_;
  }
  // The array must have room for three values, which the overload above writes through references.
  void GetCoord(double coordinates[3]) const { GetCoord(coordinates[0], coordinates[1], coordinates[2]); }
  void SetCoord(double x, double y, double z) {
    x_ = x;
    y_ = y;
    z_ = z;
  }
  void SetX(double x) { x_ = x; }
  void SetY(double y) { y_ = y; }
  void SetZ(double z) { z_ = z; }

  bool operator==(const QORMathTriple&) const = default;

 protected:
  double x_ = 0;
  double y_ = 0;
  double z_ = 0;
};
