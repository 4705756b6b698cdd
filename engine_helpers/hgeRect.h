// An axis-aligned rectangle with a clean flag; the point test is half-open.
#pragma once

class hgeRect
{
public:
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;

    hgeRect() : clean(true) {}
    hgeRect(float _x1, float _y1, float _x2, float _y2) : x1(_x1), y1(_y1), x2(_x2), y2(_y2), clean(false) {}

    // The next Encapsulate starts the box afresh at its point; the corners stay until then.
    void Clear() { clean = true; }
    bool IsClean() const { return clean; }
    void Set(float _x1, float _y1, float _x2, float _y2);
    void SetRadius(float x, float y, float r);
    void Encapsulate(float x, float y);
    bool TestPoint(float x, float y) const;
    bool Intersect(const hgeRect* rect) const;

private:
    bool clean;
};
