#pragma once

#include <cairo.h>

// Saves a cairo context's state for one scope, so that a drawing step leaves a context that
// others go on using as it found it: clip, source, transformation, path.
class CairoSave {
public:
    explicit CairoSave(cairo_t* cr) : cr_(cr) { cairo_save(cr_); }
    ~CairoSave() { cairo_restore(cr_); }
    CairoSave(const CairoSave&) = delete;
    CairoSave& operator=(const CairoSave&) = delete;

private:
    cairo_t* cr_;
};
