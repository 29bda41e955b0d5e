#pragma once
// A point, or a vector, of a plane: two coordinates.

class QORMathPoint2D {
 public:
  QORMathPoint2D() = default;
  QORMathPoint2D(double x, double y) : x_(x), y_(y) {}

  double GetX() const { return x_; }
  double GetY() const { return y_; }
  void GetCoord(double& x, double& y) const {
    x = x_;
    y = y_;
  }
  QORMathPoint2D operator+(const QORMathPoint2D& other) const { return {x_ + other.x_, y_ + other.y_}; }
  QORMathPoint2D operator-(const QORMathPoint2D& other) const { return {x_ - other.x_, y_ - other.y_}; }
  QORMathPoint2D operator*(double factor) const { return {x_ * factor, y_ * factor}; }
  /// The dot product, reading both as vectors.
  double Dot(const QORMathPoint2D& other) const { return x_ * other.x_ + y_ * other.y_; }
  bool operator==(const QORMathPoint2D&) const = default;

 private:
  double x_ = 0;
  double y_ = 0;
};
