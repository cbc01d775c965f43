/*
 * Looks up a car's collision shape in constant tables of points. Each table is tied to a driver, a
 * level and a scale by an entry, and the lookup copies the points of the matching entries, scaled,
 * into new polygons. A shape that one convex polygon can't follow is split over several entries
 * with the same driver and level.
 */
#include "race/carOutlines.h"

#include <span>

using namespace engine;

namespace {

// The points run clockwise with y upwards: here up the left side, across the top and down the
// right. An edited table must keep that order and stay convex.
constexpr Vec2 bolvane[] = {{-22.5F, -153.5F}, {-69.5F, -146.5F}, {-87.5F, -98.5F}, {-87.5F, 76.5F},
                            {-78.5F, 151.5F},  {-77.5F, 152.5F},  {76.5F, 152.5F},  {86.5F, 76.5F},
                            {86.5F, -98.5F},   {65.5F, -146.5F},  {16.5F, -153.5F}};
constexpr Vec2 varno[] = {{-68, -140}, {-83, -116}, {-83, 74}, {-68, 94},  {-49, 104},
                          {49, 104},   {69, 94},    {84, 74},  {84, -116}, {69, -140}};
constexpr Vec2 quillet[] = {{-39.9F, 145.1F}, {39.9F, 145.1F},   {69.3F, -11},
                            {29.2F, -166.8F}, {-29.2F, -169.2F}, {-69.3F, -11}};
constexpr Vec2 pelko[] = {{-24.8F, 173.9F},  {21.6F, 172.8F},    {65.3F, 150.9F},   {108.6F, 75.4F},
                          {131.6F, -20.5F},  {118.7F, -85.5F},   {74.6F, -126.9F},  {35.6F, -156.2F},
                          {-35.6F, -156.2F}, {-105.2F, -105.2F}, {-134.2F, -40.5F}, {-137.2F, -0.6F},
                          {-115.2F, 76},     {-73.1F, 148.2F}};
constexpr Vec2 taveri[] = {{-11.4F, 181},     {2.5F, 191.1F},   {14.4F, 182.9F},  {52.5F, 70.4F},
                           {58.5F, 18.4F},    {52.1F, -108.3F}, {35.4F, -212.4F}, {-35.7F, -212.4F},
                           {-58.5F, -106.5F}, {-52.9F, 42.9F},  {-49.3F, 68.9F}};
constexpr Vec2 vostrel[] = {{-22, -169}, {-65, -165}, {-83, -161}, {-89, -159}, {-93, -157},
                            {-96, -154}, {-99, 38},   {-88, 108},  {89, 108},   {100, 38},
                            {97, -154},  {94, -157},  {90, -159},  {66, -165},  {23, -169}};
constexpr Vec2 kestra1[] = {{-10.6F, 197.2F}, {6.7F, 196.7F},    {69.7F, 182},    {66.4F, -154.1F},
                            {0, -169.6F},     {-66.4F, -154.1F}, {-67.1F, 182.2F}};
constexpr Vec2 kestra2[] = {{1.1F, 178},       {66.2F, 126.8F},  {93.9F, -48.4F},
                            {92.5F, -144.9F},  {68.2F, -170.9F}, {-64.4F, -171.4F},
                            {-91.2F, -143.6F}, {-92.7F, -54},    {-61.9F, 125.8F}};
constexpr Vec2 kestra3[] = {{-68.2F, 190.9F}, {69.2F, 189.8F},   {95.9F, 2.2F},    {94.4F, -38.5F},
                            {80.5F, -185.9F}, {-70.9F, -185.9F}, {-90.6F, -38.8F}, {-91.1F, 0.4F}};
constexpr Vec2 kestra4[] = {{-77, 180.6F}, {79.4F, 180.6F}, {81.1F, -185.2F}, {-78.2F, -185.2F}};
// This car is split because its front is far wider than the top of its rear part: the front still
// reaches x = 113 at y = 136, the rear only x = 70 at y = 131.5. One convex polygon would fill the
// notches between them.
constexpr Vec2 kestra5Front[] = {{-113.3F, 170.1F}, {-42.3F, 175}, {42.3F, 175},      {108.7F, 169.6F},
                                 {118, 153.7F},     {113, 136.2F}, {-110.5F, 135.1F}, {-118, 151.6F}};
constexpr Vec2 kestra5Rear[] = {{-72, 130.2F}, {70, 131.5F},      {101.2F, 54.3F},   {86.2F, -168.6F},
                                {70.1F, -186}, {-73.5F, -185.2F}, {-91.4F, -169.3F}, {-102.9F, 49.5F}};

// Can't be mistaken for a real level, as those start at 1.
constexpr int everyLevel = 0;

// Only views the points, which is fine because the tables last as long as the program. The scale
// is applied during the lookup: 15 / 14 turns Varno's x of 84 into 90.
struct Entry {
    std::string_view driver;
    int level;
    std::span<const Vec2> points;
    double scale = 1;
};

constexpr Entry entries[] = {
    {"Bolvane", everyLevel, bolvane},
    {"Varno", everyLevel, varno, 15.0 / 14},
    {"Quillet", everyLevel, quillet},
    {"Pelko", everyLevel, pelko, 0.78},
    {"Taveri", everyLevel, taveri, 0.7},
    {"Vostrel", everyLevel, vostrel, 0.8},
    {"Kestra", 1, kestra1},
    {"Kestra", 2, kestra2},
    {"Kestra", 3, kestra3},
    {"Kestra", 4, kestra4},
    {"Kestra", 5, kestra5Front, 0.94},
    {"Kestra", 5, kestra5Rear, 0.94},
};

} // namespace

// Goes through all entries instead of stopping at the first match, so "Kestra" at level 5 yields
// the front and then the rear. An unknown name, or a level that a driver has no entry for, yields
// an empty list.
std::vector<Outline> carOutlines(std::string_view driver, int level)
{
    std::vector<Outline> outlines;
    for (const Entry& entry : entries) {
        if (entry.driver != driver || (entry.level != everyLevel && entry.level != level))
            continue;
        // This reference is good for one round only, since the next emplace_back may move the
        // outlines.
        Outline& outline = outlines.emplace_back();
        for (const Vec2 point : entry.points)
            outline.push_back(
                {static_cast<float>(point.x * entry.scale), static_cast<float>(point.y * entry.scale)});
    }
    return outlines;
}
