/* What the shared library shows of itself: the functions of the C++ and the
 * C header, and nothing of the engine inside. One definition, read by both
 * headers, in C as in C++. */
#ifndef KWISTELAAR_ZICHTBAAR_H
#define KWISTELAAR_ZICHTBAAR_H

#if defined(__GNUC__)
#define KWISTELAAR_API __attribute__((visibility("default")))
#else
#define KWISTELAAR_API
#endif

#endif
