// A two-dimensional float vector.
#pragma once

// Approximate 1/sqrt(x) by the classic bit trick.
float InvSqrt(float x);

// Copies, comparisons and arithmetic work on the two fields directly; only Normalize, Angle and
// Rotate need the out-of-line code.
class hgeVector
{
public:
    float x, y;

    hgeVector(float _x, float _y) : x(_x), y(_y) {}
    hgeVector() : x(0), y(0) {}

    hgeVector operator-() const { return hgeVector(-x, -y); }
    hgeVector operator-(const hgeVector& v) const { return hgeVector(x - v.x, y - v.y); }
    hgeVector operator+(const hgeVector& v) const { return hgeVector(x + v.x, y + v.y); }
    hgeVector& operator-=(const hgeVector& v)
    {
        x -= v.x;
        y -= v.y;
        return *this;
    }
    hgeVector& operator+=(const hgeVector& v)
    {
        x += v.x;
        y += v.y;
        return *this;
    }
    // Exact float comparison: 0 and -0 are equal, and a vector holding NaN never equals anything,
    // itself included.
    bool operator==(const hgeVector& v) const { return x == v.x && y == v.y; }
    bool operator!=(const hgeVector& v) const { return !(*this == v); }
    hgeVector operator/(float scalar) const { return hgeVector(x / scalar, y / scalar); }
    hgeVector operator*(float scalar) const { return hgeVector(x * scalar, y * scalar); }
    hgeVector& operator*=(float scalar)
    {
        x *= scalar;
        y *= scalar;
        return *this;
    }

    // A vector dotted with itself gives its squared length, which Normalize feeds to InvSqrt.
    float Dot(const hgeVector* v) const { return x * v->x + y * v->y; }
    // Without another vector the vector's own direction; with one the angle between the two.
    float Angle(const hgeVector* v = nullptr) const;
    // Scales in place by the approximate InvSqrt of the squared length, so the result's length is
    // only near 1; returns this for chaining.
    hgeVector* Normalize();
    // Turns in place by a radians: (x c - y s, x s + y c); returns this.
    hgeVector* Rotate(float a);
};

inline hgeVector operator*(float s, const hgeVector& v)
{
    // A scalar on the left forwards to the member form.
    return v * s;
}
