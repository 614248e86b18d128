/*
 * Each alias is a std::unique_ptr whose deleter calls the library's own release function, so
 * leaving a scope, by a throw too, gives up the one reference the handle holds.
 */
#pragma once
// Owning handles for the cairo, pango and GLib objects the renderer creates.
#include <cairo.h>
#include <glib-object.h>
#include <pango/pango.h>

#include <memory>

namespace report_detail {

template <class T, void (*Release)(T*)>
struct Releaser {
  void operator()(T* object) const {
    if (object) Release(object);
  }
};

// Takes void*, so one deleter serves GObjectPtr of whatever GObject type.
struct GObjectUnref {
  void operator()(void* object) const {
    if (object) g_object_unref(object);
  }
};

}  // namespace report_detail

using CairoSurfacePtr =
    std::unique_ptr<cairo_surface_t, report_detail::Releaser<cairo_surface_t, cairo_surface_destroy>>;
using CairoPtr = std::unique_ptr<cairo_t, report_detail::Releaser<cairo_t, cairo_destroy>>;
using FontDescriptionPtr =
    std::unique_ptr<PangoFontDescription, report_detail::Releaser<PangoFontDescription, pango_font_description_free>>;
template <class T>
using GObjectPtr = std::unique_ptr<T, report_detail::GObjectUnref>;
