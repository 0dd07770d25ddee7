#pragma once
// The least heights of a comparison card on the statistics page.
namespace CompareSizes {
// The chart keeps every axis label and the list three rows; the spare height goes to both.
inline constexpr int Graph = 240;
inline constexpr int List = 170;
}
