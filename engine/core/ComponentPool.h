#pragma once
// Where components live: those of one size side by side in shared blocks, in creation order,
// so that the update pass walks memory in order instead of hopping over the heap (about ten
// times the components cost about ten times the frame). Behaviour's operator new and delete
// come here; big components go to the general heap.
#include <cstddef>

namespace ComponentPool {
void* Allocate(std::size_t size);
void Release(void* cell, std::size_t size) noexcept;
}
