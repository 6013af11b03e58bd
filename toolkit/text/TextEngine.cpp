/*
 * Two engine pointers live in function-local statics, so both are null before any static
 * initialiser runs; CurrentEngine prefers the handed engine over the linked one.
 */
#include "toolkit/text/TextEngine.h"

#include <stdexcept>

namespace tk::text {
namespace {

TextEngine*& Linked() {
    static TextEngine* engine = nullptr;
    return engine;
}

TextEngine*& Handed() {
    static TextEngine* engine = nullptr;
    return engine;
}

}  // namespace

TextEngine& CurrentEngine() {
    if (Handed()) return *Handed();
    if (Linked()) return *Linked();
    throw std::logic_error("No text engine");
}

void UseEngine(TextEngine* engine) { Handed() = engine; }

void SetLinkedEngine(TextEngine* engine) { Linked() = engine; }

}  // namespace tk::text
