#pragma once

// Qt's raster painter splits a tall gradient, image or antialiased fill over the global thread
// pool, one task per 64 scanlines, and the pool grows to one thread per core. Each thread then
// idles for half a minute holding its stack and malloc arena (about 40 KB): the sign-in screen's
// background alone raised eight of them. Two helpers keep large fills parallel; nothing of the
// program itself runs on the global pool (service replies are read on a pool of their own).
namespace PaintThreads {
// Call once the application object exists, before the first paint.
void Limit();
}  // namespace PaintThreads
