#pragma once

#include <string>

namespace hm {

/// Names one row of the key table, and the type of its value.
template <class T>
struct Key {
    int row;
};

/// Numbered keys. They are indexed from 0, row by row, whatever numbers their stored names carry.
template <class T>
struct KeySeries {
    int firstRow;
    int count;

    constexpr Key<T> operator[](int index) const { return {index >= 0 && index < count ? firstRow + index : -1}; }
};

/// One typed constant for each line of keys.def, such as `keys::toplamAltin` or `keys::MonsterLevel[3]`.
namespace keys {

enum Row : int {
#define HM_KEY(name, ...) name##Row,
#define HM_SERIES(name, type, store, fallback, range, record, pattern, first, rows, columns) \
    name##Row, name##LastRow = name##Row + (rows) * (columns)-1,
#include "state/save/keys.def"
#undef HM_KEY
#undef HM_SERIES
};

#define HM_KEY(name, type, ...) inline constexpr Key<type> name{name##Row};
#define HM_SERIES(name, type, ...) inline constexpr KeySeries<type> name{name##Row, name##LastRow - name##Row + 1};
#include "state/save/keys.def"
#undef HM_KEY
#undef HM_SERIES

}  // namespace keys
}  // namespace hm
