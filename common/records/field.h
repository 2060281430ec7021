#pragma once
// Fields of a record: a place in the record buffer, given by offset and width. A record layout
// is declared once as named constexpr fields, either one after another with Field::next, or as a
// field view built from a list of widths (optionally after a filler that places them later in
// the record). Any number of layouts may cover the same buffer; they all alias the same bytes.
//
//   namespace customer_fields {
//   constexpr Field code{0, 6};
//   constexpr Field name = code.next(30);
//   }
//   constexpr auto totals = field_view(24, {4, 4, 8});  // fields at 24, 28 and 32
#include <array>
#include <cstddef>

namespace shop {

struct Field {
  std::size_t offset = 0;
  std::size_t width = 0;

  // The first byte after the field.
  constexpr std::size_t end() const { return offset + width; }
  // The field of the given width that directly follows this one.
  constexpr Field next(std::size_t next_width) const { return Field{end(), next_width}; }

  friend constexpr bool operator==(const Field&, const Field&) = default;
};

// A field view: consecutive fields of the given widths, the first at byte leading_filler (the
// filler's width; 0 when the view starts at byte 0).
template <std::size_t N>
constexpr std::array<Field, N> field_view(std::size_t leading_filler,
                                          const std::size_t (&widths)[N]) {
  std::array<Field, N> fields{};
  std::size_t offset = leading_filler;
  for (std::size_t i = 0; i < N; ++i) {
    fields[i] = Field{offset, widths[i]};
    offset += widths[i];
  }
  return fields;
}

// The same, from byte 0.
template <std::size_t N>
constexpr std::array<Field, N> field_view(const std::size_t (&widths)[N]) {
  return field_view(0, widths);
}

// The first byte after the last field of a view: a layout checks it against its record length
// with static_assert.
template <std::size_t N>
constexpr std::size_t view_end(const std::array<Field, N>& fields) {
  std::size_t end = 0;
  for (const Field& f : fields) end = f.end() > end ? f.end() : end;
  return end;
}

}  // namespace shop
