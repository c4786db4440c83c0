// The program's own trigonometry (sky/sky_math.h) against the C
// library's, over the arguments the Sun and the Moon give and past them:
// each within a few units in the last place of the value, or of 1 where
// the value is near 0 (an absolute error there, as the angles it makes).
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <vector>

#include "sky_math.h"
#include "sky_track.h"

namespace {

// The arguments: a fine sweep of a few turns, every multiple of pi/4 and
// its neighbours, and large angles (a Moon's argument in degrees turned
// radians over centuries reaches 1e5).
std::vector<double> angles()
{
    std::vector<double> xs;
    for (int i = -20000; i <= 20000; ++i)
        xs.push_back(i * 0.00123456789);
    for (int k = -64; k <= 64; ++k)
        for (double d : {-1e-9, 0.0, 1e-9})
            xs.push_back(k * M_PI / 4 + d);
    for (double big = 10.0; big < 1e6; big *= 1.37)
        xs.push_back(big), xs.push_back(-big * 1.0001);
    xs.push_back(1e-300);
    xs.push_back(-0.0);
    return xs;
}

// The error allowed: 4 units of the last place of the larger of |want|
// and 1 (the reduction of a large angle keeps its absolute error small,
// not the relative error of a value near 0), times the size of the angle
// in turns for the largest (the C library reduces exactly).
double allowed(double want, double x)
{
    const double scale = std::fmax(std::fabs(want), 1.0) * std::fmax(1.0, std::fabs(x) / 1000.0);
    return 4 * DBL_EPSILON * scale;
}

TEST(SkyMathTest, SineCosineTangent)
{
    for (double x : angles()) {
        const sine_cosine sc = sin_cos(x);
        ASSERT_NEAR(sc.sin, std::sin(x), allowed(std::sin(x), x)) << x;
        ASSERT_NEAR(sc.cos, std::cos(x), allowed(std::cos(x), x)) << x;
        EXPECT_EQ(sin_of(x), sc.sin);
        EXPECT_EQ(cos_of(x), sc.cos);
        if (std::fabs(std::cos(x)) > 1e-3) {
            ASSERT_NEAR(tan_of(x), std::tan(x), allowed(std::tan(x), x) / std::fabs(std::cos(x))) << x;
        }
    }
    EXPECT_EQ(sin_of(0.0), 0.0);
    EXPECT_EQ(cos_of(0.0), 1.0);
}

TEST(SkyMathTest, Arctangents)
{
    std::vector<double> xs;
    for (int i = -30000; i <= 30000; ++i)
        xs.push_back(i * 0.0007);
    for (double t : {0.41421356237309504, 0.41421356237309515, 1.0, -1.0, 1e-12, 1e12, -1e300, 1e-300})
        xs.push_back(t);
    for (double x : xs)
        ASSERT_NEAR(atan_of(x), std::atan(x), allowed(std::atan(x), 0)) << x;
    // Every quadrant and both axes.
    for (int i = 0; i < 3600; ++i) {
        const double a = -M_PI + i * (2 * M_PI / 3600) + 1e-7;
        for (double r : {1e-6, 1.0, 3e5}) {
            const double y = r * std::sin(a);
            const double x = r * std::cos(a);
            ASSERT_NEAR(atan2_of(y, x), std::atan2(y, x), allowed(M_PI, 0)) << y << "," << x;
        }
    }
    for (double y : {-2.0, 0.0, 2.0})
        for (double x : {-3.0, 0.0, 3.0})
            if (x != 0.0 || y != 0.0) {
                EXPECT_NEAR(atan2_of(y, x), std::atan2(y, x), 1e-15) << y << "," << x;
            }
    for (int i = -10000; i <= 10000; ++i) {
        const double x = i / 10000.0;
        ASSERT_NEAR(asin_of(x), std::asin(x), allowed(M_PI / 2, 0)) << x;
    }
}

TEST(SkyMathTest, FloorAndWrap)
{
    for (double x : {-2.5, -2.0, -1e-300, -0.0, 0.0, 0.5, 1.0, 2.999999, 1e15 + 0.5, -1e15 - 0.5, 1e300, -1e300})
        EXPECT_EQ(floor_of(x), std::floor(x)) << x;
    for (double x : {-720.0, -1e-12, -359.5, 0.0, 359.999, 360.0, 725.25, 1.3e7 + 0.125}) {
        const double w = wrap(x, 360.0);
        EXPECT_GE(w, 0.0) << x;
        EXPECT_LT(w, 360.0) << x;
        EXPECT_NEAR(w, std::fmod(std::fmod(x, 360.0) + 360.0, 360.0), 1e-9) << x;
    }
}

// The twilight's depressions as sines, written out, are the C library's
// sines of 6°, 12°, 18° and 7°21′40″.
TEST(SkyMathTest, TheTwilightsSines)
{
    for (int d = 0; d < TWILIGHT_COUNT; ++d)
        EXPECT_NEAR(sky::TWILIGHT_SINES[d], std::sin(sky::TWILIGHT_DEGREES[d] * sky::RADIANS_PER_DEGREE), 2 * DBL_EPSILON)
            << d;
    EXPECT_EQ(sky::TWILIGHT_DEGREES[YOAKE_HIGURE] * 3600.0, 7 * 3600 + 21 * 60 + 40);
}

} // namespace
