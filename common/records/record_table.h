#pragma once
// Binding tables: one table per record type binds the type's members to the typed fields of its
// record, and both the load and the save of the record go through that one table, so a field is
// named once and load and save can never disagree.
//
//   struct MiscCostLine { char line_class; char quantity_dependent; double charge;
//                         std::string description; };
//   constexpr auto kMiscCostLineTable = record_table<MiscCostLine>(
//       bind(&MiscCostLine::line_class, misc_cost_entry::kClass),
//       bind(&MiscCostLine::quantity_dependent, misc_cost_entry::kQuantityDependent),
//       bind(&MiscCostLine::charge, misc_cost_entry::kCharge),
//       fixed(misc_cost_entry::kReserved, 0.0),
//       bind(&MiscCostLine::description, misc_cost_entry::kDescription));
//
//   kMiscCostLineTable.load(entry_bytes, line);   // every bound member from its field
//   kMiscCostLineTable.save(line, entry_bytes);   // every bound field from its member
//
// What a table may hold:
//   bind(&T::member, field)    the member through a typed field. The member may be of a wider
//                              type than the field reads (an int or a double for a 2-byte
//                              integer, a double for a single); a narrowing one does not compile.
//   bind(&T::member, table)    a member that is itself a struct, through its own table over the
//                              same bytes.
//   entries(codec, run)        elements run.first .. run.first + run.count - 1 of an array,
//                              element i through `codec` (a typed field or a table, whose
//                              offsets count from the element's start) over the bytes from
//                              run.offset + i x run.stride: the bindery slots of a record, the
//                              slots of the hours record. bind(&T::array, entries(...)) places
//                              it on a member.
//   fixed(field, value)        a value every save writes (a blank, a reserved zero); loads skip it.
//
// A save either stores every field or, when a value does not fit its field (ShopError
// err::kOverflow), leaves the bytes as they were. Bytes no binding names keep what they held, so
// a record read, saved through a table and written back keeps the bytes of other programs.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/records/typed_field.h"

namespace shop {

namespace binding_detail {

template <class T>
struct IsTypedField : std::false_type {};
template <class E>
struct IsTypedField<TypedField<E>> : std::true_type {};

// Whether a member of type M holds every value a field reads as V.
template <class V, class M>
constexpr bool holds_every() {
  if constexpr (std::is_same_v<V, M>) {
    return true;
  } else if constexpr (std::is_arithmetic_v<V> && std::is_arithmetic_v<M> &&
                       !std::is_same_v<M, bool> && !std::is_same_v<V, char> &&
                       !std::is_same_v<M, char>) {
    using VL = std::numeric_limits<V>;
    using ML = std::numeric_limits<M>;
    if constexpr (std::is_floating_point_v<M>) return ML::digits >= VL::digits;
    if constexpr (std::is_integral_v<V>) {
      return ML::digits >= VL::digits && (ML::is_signed || !VL::is_signed);
    }
    return false;
  } else {
    return false;
  }
}

template <class Codec, class M>
void load_value(const Codec& codec, ConstByteSpan bytes, M& member) {
  if constexpr (IsTypedField<Codec>::value) {
    static_assert(holds_every<typename Codec::value_type, M>(),
                  "the member cannot hold every value the field reads");
    member = static_cast<M>(codec.read(bytes));
  } else {
    codec.load(bytes, member);
  }
}

template <class Codec, class M>
void store_value(const Codec& codec, const M& member, ByteSpan bytes) {
  if constexpr (IsTypedField<Codec>::value) {
    using Input = std::remove_cvref_t<typename Codec::input_type>;
    if constexpr (std::is_arithmetic_v<Input>) {
      codec.write(bytes, static_cast<Input>(member));
    } else {
      codec.write(bytes, member);
    }
  } else {
    codec.store(member, bytes);
  }
}

}  // namespace binding_detail

// A member of T bound to a typed field or to the member type's own table.
template <class T, class M, class Codec>
struct MemberBinding {
  M T::*member;
  Codec codec;

  void load(ConstByteSpan bytes, T& value) const {
    binding_detail::load_value(codec, bytes, value.*member);
  }
  void store(const T& value, ByteSpan bytes) const {
    binding_detail::store_value(codec, value.*member, bytes);
  }
};

template <class T, class M, class Codec>
constexpr MemberBinding<T, M, Codec> bind(M T::*member, Codec codec) {
  return {member, codec};
}

// Where a run of array elements lies: elements first .. first + count - 1, element first + i at
// byte offset + i x stride.
struct EntryRun {
  std::size_t first = 0;
  std::size_t count = 0;
  std::size_t offset = 0;
  std::size_t stride = 0;
};

template <class Codec>
struct Entries {
  Codec element;
  EntryRun run;

  template <class Array>
  void load(ConstByteSpan bytes, Array& array) const {
    for (std::size_t i = 0; i < run.count; ++i) {
      binding_detail::load_value(element, entry_bytes(bytes, i), array.at(run.first + i));
    }
  }
  template <class Array>
  void store(const Array& array, ByteSpan bytes) const {
    for (std::size_t i = 0; i < run.count; ++i) {
      binding_detail::store_value(element, array.at(run.first + i), entry_bytes(bytes, i));
    }
  }

 private:
  template <class Span>
  Span entry_bytes(Span bytes, std::size_t i) const {
    const std::size_t at = run.offset + i * run.stride;
    return field_bytes(bytes, Field{at, bytes.size() > at ? bytes.size() - at : 0});
  }
};

template <class Codec>
constexpr Entries<Codec> entries(Codec element, EntryRun run) {
  return {element, run};
}

// A value written with every save.
template <class F>
struct FixedValue {
  F field;
  std::remove_cvref_t<typename F::input_type> value;

  template <class T>
  void load(ConstByteSpan, T&) const {}
  template <class T>
  void store(const T&, ByteSpan bytes) const {
    field.write(bytes, value);
  }
};

template <class F, class V>
constexpr FixedValue<F> fixed(F field, V value) {
  return {field, value};
}

template <class T, class... Parts>
class RecordTable {
 public:
  using value_type = T;

  constexpr explicit RecordTable(Parts... parts) : parts_(parts...) {}

  // Every bound member from the bytes (a record, or an entry within one).
  void load(ConstByteSpan bytes, T& value) const {
    std::apply([&](const auto&... part) { (part.load(bytes, value), ...); }, parts_);
  }
  T load(ConstByteSpan bytes) const {
    T value{};
    load(bytes, value);
    return value;
  }

  // Every bound field from the value; all or nothing (see above).
  void save(const T& value, ByteSpan bytes) const {
    std::vector<std::uint8_t> scratch(bytes.begin(), bytes.end());
    store(value, scratch);
    std::copy(scratch.begin(), scratch.end(), bytes.begin());
  }

  // As save, but a value that does not fit may leave the fields before it written. Tables
  // within a table use it; the outer save keeps the whole all or nothing.
  void store(const T& value, ByteSpan bytes) const {
    std::apply([&](const auto&... part) { (part.store(value, bytes), ...); }, parts_);
  }

 private:
  std::tuple<Parts...> parts_;
};

template <class T, class... Parts>
constexpr RecordTable<T, Parts...> record_table(Parts... parts) {
  return RecordTable<T, Parts...>(parts...);
}

}  // namespace shop
