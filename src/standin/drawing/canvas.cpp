/*
 * Carries out the commands that a drawing layer and a slide share: changing, removing, grouping,
 * ungrouping and restacking shapes. They work on the list from `shapes()`, which runs back to
 * front, and hand the result to the subclass through `replace` and `setOrder`. Shapes inside
 * groups are found by their lineage, whose groups are fitted again after a change or a removal. A
 * command that succeeds ends with `markChanged`.
 */
#include "standin/drawing/canvas.h"

#include "standin/drawing/painting.h"

namespace velquin::standin {
namespace {

using office::ZOrder;

// Searches depth first and builds the list on the way back, so a shape C in group B in group A
// gives A, B, C.
ShapeList lineageAmong(const ShapeList& shapes, const Shape& sought) {
    for (const ShapePtr& shape : shapes) {
        ShapeList lineage = lineageAmong(shape->members, sought);
        if (shape.get() == &sought || !lineage.empty()) {
            lineage.insert(lineage.begin(), shape);
            return lineage;
        }
    }
    return {};
}

// Skips the shape itself and goes from the innermost group outwards, since an outer box depends on
// the inner ones. The lineage must not be empty.
void fitGroups(const ShapeList& lineage) {
    std::for_each(lineage.rbegin() + 1, lineage.rend(),
                  [](const ShapePtr& group) { group->fitBox(); });
}

/// Lets each of `moved` pass its neighbour on the way to `first`.
template <class Iterator>
void stepTowards(const Iterator& first, const Iterator& last, const ShapeList& moved) {
    // With A B C D and C and D moved, C passes B, then D passes B, which gives A C D B. Moved
    // shapes never pass each other, and one that is already first stays.
    for (auto shape = first; shape != last; ++shape) {
        if (shape != first && contains(moved, *shape) && !contains(moved, *(shape - 1)))
            std::iter_swap(shape, shape - 1);
    }
}

} // namespace

bool contains(const ShapeList& shapes, const ShapePtr& shape) {
    return std::ranges::find(shapes, shape) != shapes.end();
}

ShapeList Canvas::lineageOf(const Shape& shape) const {
    return lineageAmong(shapes(), shape);
}

void Canvas::change(const ShapeList& shapes, const std::function<void(Shape&)>& change) {
    for (const ShapePtr& shape : shapes) {
        change(*shape);
        fitToText(*shape);
        fitGroups(lineageOf(*shape));
    }
    markChanged();
}

void Canvas::remove(const ShapeList& shapes) {
    for (const ShapePtr& shape : shapes) {
        ShapeList lineage = lineageOf(*shape);
        // A group goes with its last member.
        while (lineage.size() > 1 && lineage[lineage.size() - 2]->members.size() == 1)
            lineage.pop_back();
        if (lineage.size() > 1) {
            // The lineage now ends with the outermost thing to remove. Its group has other members
            // left and is fitted without it.
            std::erase(lineage[lineage.size() - 2]->members, lineage.back());
            fitGroups(lineage);
        } else if (!lineage.empty()) {
            replace(lineage, {});
        }
    }
    markChanged();
}

ShapePtr Canvas::group(const ShapeList& shapes) {
    // Taken from the canvas and not from the argument, so the members keep their stacking order. A
    // shape inside a group, or one given twice, makes the counts differ below.
    ShapeList members = this->shapes();
    std::erase_if(members, [&](const ShapePtr& shape) { return !contains(shapes, shape); });
    if (members.size() < 2 || members.size() != shapes.size())
        throw office::Error("所选图形不能组合");

    // The group takes the place of its frontmost member and is measured from that one's origin. A
    // member measured from (100, 50) moves by (40, 30) if that origin is (60, 20).
    const QPointF origin = originOf(*members.back());
    for (const ShapePtr& member : members)
        member->moveBy(originOf(*member) - origin);
    const ShapePtr group = makeGroup(members);
    number(*group);
    replace(members, {group});
    markChanged();
    return group;
}

ShapeList Canvas::ungroup(const ShapeList& shapes) {
    ShapeList released;
    for (const ShapePtr& shape : shapes) {
        // Passes over shapes that are no group and groups that lie in another group.
        if (shape->members.empty() || lineageOf(*shape).size() != 1)
            continue;
        const ShapeList members = shape->releaseMembers();
        replace({shape}, members);
        released.insert(released.end(), members.begin(), members.end());
    }
    if (released.empty())
        throw office::Error("只有组合才能取消组合");
    markChanged();
    return released;
}

void Canvas::restack(const ShapeList& shapes, ZOrder move) {
    ShapeList order = this->shapes();
    const auto isMoved = [&](const ShapePtr& shape) { return contains(shapes, shape); };
    switch (move) {
    // The front is the end of the list, hence the reverse iterators. The partition is stable, so
    // the moved shapes keep their order among themselves.
    case ZOrder::BringToFront: std::stable_partition(order.rbegin(), order.rend(), isMoved); break;
    case ZOrder::SendToBack: std::stable_partition(order.begin(), order.end(), isMoved); break;
    case ZOrder::BringForward: stepTowards(order.rbegin(), order.rend(), shapes); break;
    case ZOrder::SendBackward: stepTowards(order.begin(), order.end(), shapes); break;
    case ZOrder::BringInFrontOfText:
    case ZOrder::SendBehindText:
        for (const ShapePtr& shape : shapes)
            shape->anchoring.behindText = move == ZOrder::SendBehindText;
        break;
    default: throw office::Error("参数无效");
    }
    setOrder(order);
    markChanged();
}

// Numbers already given stay, so members keep theirs when they are grouped. The first number
// handed out is 2.
void Canvas::number(Shape& shape) {
    forEachWithin(shape, [this](Shape& each) {
        if (each.id == 0)
            each.id = ++lastId_;
    });
}

} // namespace velquin::standin
