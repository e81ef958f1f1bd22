/*
 * Turns before and after declarations on classes into one order of those classes. Targets are
 * gathered per class, compared pair by pair into a table, and the sort then works from that table
 * alone. The table is searched for cycles before anything moves, because the moving passes would
 * not end on one. The caller's list is replaced only as the last step, so an exception leaves it
 * untouched.
 */
#include "platform/ecs/UpdateOrder.h"

#include "platform/ecs/EcsError.h"

#include <algorithm>
#include <functional>
#include <string>

namespace Ecs {

UpdateOrderDeclarations DeclaredUpdateOrder(const Reflect::TypeDescription& type)
{
    UpdateOrderDeclarations out;
    for (const Reflect::TypeDescription* t = &type; t != nullptr; t = t->BaseType()) {
        for (const auto& attribute : t->attributes) {
            // A class's own attributes count in any case, those of a base only when the attribute
            // is marked as inherited.
            if (t != &type && !attribute->Inherited()) continue;
            if (auto before = dynamic_cast<const UpdateBeforeAttribute*>(attribute.get())) out.before.push_back(before->target);
            else if (auto after = dynamic_cast<const UpdateAfterAttribute*>(attribute.get())) out.after.push_back(after->target);
        }
    }
    return out;
}

namespace {

bool AnyTargets(const std::vector<std::type_index>& targets, const Reflect::TypeDescription& type)
{
    return std::any_of(targets.begin(), targets.end(), [&](std::type_index t) { return type.IsOrDerivesFrom(t); });
}

int Compare(const Reflect::TypeDescription& a, const UpdateOrderDeclarations& da, const Reflect::TypeDescription& b,
            const UpdateOrderDeclarations& db)
{
    // The order of these tests settles conflicts, and "before" wins. If a names b both as before
    // and as after, Compare(a, b) gives -1 and Compare(b, a) gives 1.
    if (AnyTargets(da.before, b)) return -1;
    if (AnyTargets(db.before, a)) return 1;
    if (AnyTargets(da.after, b)) return 1;
    if (AnyTargets(db.after, a)) return -1;
    return 0;
}

} // namespace

int CompareUpdateOrder(const Reflect::TypeDescription& a, const Reflect::TypeDescription& b)
{
    return Compare(a, DeclaredUpdateOrder(a), b, DeclaredUpdateOrder(b));
}

void SortByUpdateOrder(std::vector<const Reflect::TypeDescription*>& types)
{
    const std::size_t n = types.size();
    for (const auto* t : types)
        if (t == nullptr) throw EcsError("a class to sort by update order is null");

    // follows[i][j]: types[i] must run after types[j].
    std::vector<UpdateOrderDeclarations> declarations;
    declarations.reserve(n);
    // Gathered once per class, since the table below takes n * (n - 1) comparisons and each would
    // otherwise walk the base chains again.
    for (const auto* t : types) declarations.push_back(DeclaredUpdateOrder(*t));
    std::vector<std::vector<bool>> follows(n, std::vector<bool>(n, false));
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j)
            if (i != j) follows[i][j] = Compare(*types[i], declarations[i], *types[j], declarations[j]) > 0;

    // A cycle would keep the moves below going for ever: find one first and name it.
    std::vector<int> state(n, 0); // 0 unseen, 1 on the path, 2 done
    std::vector<std::size_t> path;
    // Depth-first search along follows; path holds the classes from the starting one down to the
    // current one, each running after the next.
    std::function<void(std::size_t)> visit = [&](std::size_t i) {
        state[i] = 1;
        path.push_back(i);
        for (std::size_t j = 0; j < n; ++j) {
            if (!follows[i][j]) continue;
            if (state[j] == 1) {
                std::string text = "update-order declarations form a cycle: ";
                // Classes on the path ahead of j only lead to the cycle and are left out. For path
                // A, B, C where C follows B, the text names "B runs after C, C runs after B".
                auto from = std::find(path.begin(), path.end(), j);
                for (auto it = from; it != path.end(); ++it) {
                    const std::size_t next = (it + 1 == path.end()) ? j : *(it + 1);
                    if (it != from) text += ", ";
                    text += types[*it]->fullName + " runs after " + types[next]->fullName;
                }
                throw UpdateOrderCycleError(text);
            }
            if (state[j] == 0) visit(j);
        }
        path.pop_back();
        // Everything reachable from i has been searched without finding a cycle, so later visits
        // can skip it.
        state[i] = 2;
    };
    for (std::size_t i = 0; i < n; ++i)
        if (state[i] == 0) visit(i);

    // Indexes into the original list, moved as the items would be.
    std::vector<std::size_t> order(n);
    for (std::size_t i = 0; i < n; ++i) order[i] = i;
    bool moved = true;
    while (moved) {
        moved = false;
        // Writing the bound as i + 1 < n also covers an empty list, where n - 1 would wrap around.
        for (std::size_t i = 0; i + 1 < n;) {
            std::size_t j = i + 1;
            while (j < n && !follows[order[i]][order[j]]) ++j;
            if (j == n) {
                ++i;
                continue;
            }
            // Rotating left by one puts item i at position j and shifts those between down by one:
            // if A follows C, then A B C becomes B C A. i stays put, so the item now standing
            // there is tested next.
            std::rotate(order.begin() + static_cast<std::ptrdiff_t>(i), order.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                        order.begin() + static_cast<std::ptrdiff_t>(j) + 1);
            moved = true;
        }
    }
    // order holds indices into types, so the list is read here while still in its original order.
    std::vector<const Reflect::TypeDescription*> sorted(n);
    for (std::size_t i = 0; i < n; ++i) sorted[i] = types[order[i]];
    types = std::move(sorted);
}

} // namespace Ecs
