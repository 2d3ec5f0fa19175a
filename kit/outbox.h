#pragma once
// An outbox: items that wait on this computer until they can be delivered somewhere else,
// such as a shared folder that is not reachable now. An item is a name and its bytes; what
// delivering means is the caller's. Each item is a file of its own in the outbox's folder,
// written whole by the safe writer, and removed only once it was delivered, so that a kill
// at any moment leaves every item either waiting or delivered: a kill during a delivery
// makes the next one repeat it, which is why a delivery must put an item in the same place
// each time (a file of the same name, overwritten), never add a second copy.
// Plain C++ over std::filesystem and kit's safe writer, so that it builds without Qt and
// runs the same on every platform.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

class Outbox {
public:
    // `folder` (UTF-8) is made, with its parents, when the first item is kept.
    explicit Outbox(std::string folder);

    // Keeps an item until it is delivered. `name` is a file name of its own (no folder, no
    // leading "."), which the item keeps; several items may share it. Throws FileError when
    // the item cannot be written, and std::invalid_argument for a name that is not one.
    void keep(std::string_view name, std::string_view bytes);

    // What a delivery says of one item: true once it is where it belongs.
    using Delivery = std::function<bool(const std::string& name, const std::string& bytes)>;
    // Offers the waiting items to `deliver`, oldest first, and removes each one it delivered.
    // It stops at the first item not delivered (or not readable), so that a later item never
    // overtakes an earlier one. Returns how many items still wait.
    std::size_t deliver(const Delivery& deliver);

    // The names of the waiting items, oldest first.
    std::vector<std::string> waiting() const;

private:
    struct Stored {
        std::string file;  // the item's file in the folder
        std::string name;  // the item's own name
    };
    std::vector<Stored> stored() const;

    std::string folder_;
};

}  // namespace kit
