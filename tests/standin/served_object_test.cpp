/*
 * Checks how a served object matches the arguments of a request to the parameters it has declared,
 * and that it throws where they do not fit.
 */
#include "standin/served_object.h"

#include <gtest/gtest.h>

namespace velquin::standin {
namespace {

using office::Access;
using office::Request;

class Divider : public ServedObject {
public:
    Divider() {
        // The property gets a getter and no setter, so putting it is refused.
        property("Name", [] { return "divider"; });
        function("Divide", {"Number", "By"}, [](const Arguments& arguments) {
            return arguments["Number"].toDouble() / arguments.value("By", 2).toDouble();
        });
    }
};

TEST(ServedObject, BindsPositionalNamedAndOmittedArguments) {
    Divider divider;
    // The empty second value counts as omitted, so "By" falls back to 2.
    EXPECT_EQ(divider.invoke({.member = "Divide", .positional = {12, Value()}}).toInt(), 6);
    EXPECT_EQ(divider.invoke({.member = "Divide", .named = {{"By", 3}, {"Number", 12}}}).toInt(),
              4);
}

TEST(ServedObject, RefusesWhatOfficeWouldRefuse) {
    // In order: an unknown member, no number, a word for a number, one argument too many, "Number"
    // given twice, an unknown name, and a put to a property that can just be read.
    const Request wrong[] = {
        {.member = "Multiply"},
        {.member = "Divide"},
        {.member = "Divide", .positional = {"twelve"}},
        {.member = "Divide", .positional = {1, 2, 3}},
        {.member = "Divide", .positional = {1}, .named = {{"Number", 1}}},
        {.member = "Divide", .positional = {1}, .named = {{"Through", 1}}},
        {.member = "Name", .access = Access::Put, .positional = {"other"}},
    };
    Divider divider;
    for (const Request& request : wrong)
        EXPECT_THROW(divider.invoke(request), office::Error) << &request - wrong;
}

} // namespace
} // namespace velquin::standin
