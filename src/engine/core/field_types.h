// How each family of C++ types answers the operations of `FieldType`. Only fields.h includes it, at its end, so that
// everything it names is already declared.
#pragma once

#include <array>
#include <type_traits>

namespace field_types {

using Kind = FieldType::Kind;

// Tells whether a type is an instance of a template, whatever its arguments. It matches only
// templates whose parameters are all types, so `std::array`, which also takes a size, cannot be
// asked about.
template <class T, template <class...> class Family>
inline constexpr bool kIs = false;
template <template <class...> class Family, class... Args>
inline constexpr bool kIs<Family<Args...>, Family> = true;

// The cast is unchecked: the pointer must come from a `T`, which holds as long as a value travels
// with the `FieldType` made for its own type.
template <class T>
T& As(void* value) {
    return *static_cast<T*>(value);
}
template <class T>
const T& As(const void* value) {
    return *static_cast<const T*>(value);
}

// The flag test must come first, because `bool` also counts as an integral type and would
// otherwise be an Integer.
template <class T>
constexpr Kind ScalarKind() {
    if (std::is_same_v<T, bool>) return Kind::Flag;
    if (std::is_integral_v<T>) return Kind::Integer;
    if (std::is_floating_point_v<T>) return Kind::Real;
    if (std::is_enum_v<T>) return Kind::Enum;
    return std::is_same_v<T, std::string> ? Kind::Text : Kind::Value;
}

template <class T>
constexpr FieldType Scalar() {
    FieldType type{ScalarKind<T>()};
    type.parse = [](void* value, std::string_view text) { ParseValue(text, As<T>(value)); };
    if constexpr (std::is_enum_v<T>) {
        type.print = [](const void* value) { return PrintValue(static_cast<int>(As<T>(value))); };
    } else if constexpr (requires(const T& value) { PrintValue(value); }) {
        // Without a `PrintValue` overload `print` stays null, and writing such a field as JSON
        // throws.
        type.print = [](const void* value) { return PrintValue(As<T>(value)); };
    }
    return type;
}

// The argument only lets the compiler deduce `Target`. Describe passes a null pointer, which is
// never read.
template <class Target>
constexpr FieldType Reference(Ref<Target>*) {
    return {
        .kind = Kind::Reference,
        .target = [](const void* value) -> Tracked* { return As<Ref<Target>>(value).Get(); },
        .bind =
            [](void* value, Tracked* target) {
                // The cast gives null for a target of another class, and that null is what gets
                // assigned. A null target therefore also empties the reference and answers false.
                return (As<Ref<Target>>(value) = dynamic_cast<Target*>(target)).Get() != nullptr;
            },
        .targetClass = &typeid(Target),
    };
}

template <class T>
constexpr FieldType Record() {
    return {.kind = Kind::Record, .fields = [](void* value, FieldVisitor& field) {
                // A pair has no `Fields` method, so its halves get fixed names here.
                if constexpr (kIs<T, std::pair>) {
                    field("Item1", As<T>(value).first);
                    field("Item2", As<T>(value).second);
                } else {
                    As<T>(value).Fields(field);
                }
            }};
}

template <class T>
constexpr FieldType Optional() {
    using Element = std::remove_reference_t<decltype(*std::declval<T&>())>;
    // `element` holds the function, not its result. The element's description is looked up only
    // when needed, so a class may hold a list of its own kind without its description needing
    // itself.
    return {
        .kind = Kind::Optional,
        .element = FieldTypeOf<Element>,
        .clear = [](void* value) { As<T>(value).reset(); },
        .add = [](void* value, size_t, std::string_view) -> void* {
            if constexpr (kIs<T, std::optional>) {
                return &As<T>(value).emplace(Element{});
            } else {
                // A new object, not the present one overwritten: others that share the old pointer
                // keep their values.
                return (As<T>(value) = std::make_shared<Element>()).get();
            }
        },
        .forEach =
            [](void* value, const FieldType::ElementAction& action) {
                if (As<T>(value)) action("", &*As<T>(value));
            },
    };
}

// A growing list or a `std::array`. For flags use `std::deque<bool>`: a `std::vector<bool>` has no elements to point
// at.
template <class T>
constexpr FieldType List() {
    return {
        .kind = Kind::List,
        .element = FieldTypeOf<typename T::value_type>,
        .clear = [](void* value) { As<T>(value) = {}; },
        .add = [](void* value, [[maybe_unused]] size_t index, std::string_view) -> void* {
            T& list = As<T>(value);
            if constexpr (requires { list.emplace_back(); }) {
                // A `std::vector` may move its elements when it grows, so the returned pointer
                // must be used before the next `add`, as ReadContainer does.
                return &list.emplace_back();
            } else {
                // A fixed array uses the index instead of growing: with 3 elements, index 2 is the
                // last accepted and index 3 throws.
                if (index >= list.size()) throw Error("more than {} entries", list.size());
                return &list[index];
            }
        },
        .forEach =
            [](void* value, const FieldType::ElementAction& action) {
                for (auto& element : As<T>(value)) action("", &element);
            },
    };
}

template <class T>
constexpr FieldType Map() {
    return {
        .kind = Kind::Map,
        .element = FieldTypeOf<typename T::mapped_type>,
        .clear = [](void* value) { As<T>(value).clear(); },
        .add = [](void* value, size_t, std::string_view key) -> void* {
            // Keys that parse to the same value reach the same element, so the later entry is read
            // over the earlier one.
            return &As<T>(value)[Parse<typename T::key_type>(key)];
        },
        .forEach =
            [](void* value, const FieldType::ElementAction& action) {
                for (auto& [key, element] : As<T>(value)) action(PrintValue(key), &element);
            },
    };
}

// The order of the tests matters. `std::string` has a `value_type`, so the ParseValue test must
// precede the list; maps have one too, so `mapped_type` is asked about first.
template <class T>
constexpr FieldType Describe() {
    FieldType type{};
    if constexpr (kIs<T, Ref>) {
        type = Reference(static_cast<T*>(nullptr));
    } else if constexpr (kIs<T, std::optional> || kIs<T, std::shared_ptr>) {
        type = Optional<T>();
    } else if constexpr (kIs<T, std::pair> || requires(T & value, FieldVisitor & field) { value.Fields(field); }) {
        type = Record<T>();
    } else if constexpr (requires(T & value) { ParseValue(std::string_view(), value); }) {
        type = Scalar<T>();
    } else if constexpr (requires { typename T::mapped_type; }) {
        type = Map<T>();
    } else {
        static_assert(
            requires { typename T::value_type; },
            "a field needs a ParseValue overload, a NAMED_ENUM or a Fields method");
        type = List<T>();
    }
    // `copy` stays null for a type without copy assignment, so callers must test it before use.
    if constexpr (std::is_copy_assignable_v<T>) {
        type.copy = [](void* to, const void* from) { As<T>(to) = As<T>(from); };
    }
    return type;
}

}  // namespace field_types

// One constant per type, alive for the whole run, which lets a `Field` keep a plain pointer to it.
template <class T>
const FieldType& FieldTypeOf() {
    static constexpr FieldType kType = field_types::Describe<T>();
    return kType;
}
