#pragma once

// The one seam between Velquin and Office: objects whose members are reached by name. COM stands
// behind it on Windows and the stand-in elsewhere. Features never use it directly, but through the
// typed layer of word.h and powerpoint.h.

#include "richtext/failure.h"

#include <QList>
#include <QPointF>

#include <memory>
#include <string_view>
#include <variant>
#include <vector>

namespace velquin::office {

class Error : public Failure {
public:
    enum class Reason {
        Refused,      ///< The call arrived and failed.
        Busy,         ///< The application kept turning the call away, as it does behind a dialog.
        Gone,         ///< The application has ended.
        NotInstalled, ///< The application cannot be started on this machine.
    };

    explicit Error(const QString& description, Reason reason = Reason::Refused)
        : Failure(description), reason_(reason) {}

    Reason reason() const { return reason_; }

private:
    Reason reason_;
};

/// What the user is told of `Reason::Busy`.
inline constexpr char busyText[] = "Office 正忙。请关闭其中打开的对话框，然后再试。";

class Object;
class Value;
using ObjectPtr = std::shared_ptr<Object>;

/// As an argument: left to its default. As a result: none.
using Empty = std::monostate;
/// A one-dimensional array.
using Array = std::vector<Value>;
/// An array of n rows of two single-precision numbers.
using Points = QList<QPointF>;
/// An argument passed by reference. The target's value on entry gives its type.
struct Out {
    Value* target;
};

/// An argument or a result.
class Value {
public:
    using Content = std::variant<Empty, bool, int, double, QString, ObjectPtr, Array, Points, Out>;

    Value() = default;
    Value(bool flag) : content_(flag) {}
    Value(int number) : content_(number) {}
    Value(double number) : content_(number) {}
    Value(QString text) : content_(std::move(text)) {}
    Value(const char* text) : content_(QString(text)) {}
    Value(Array array) : content_(std::move(array)) {}
    Value(Points points) : content_(std::move(points)) {}
    Value(Out out) : content_(out) {}
    template <std::derived_from<Object> Derived>
    Value(std::shared_ptr<Derived> object) : content_(ObjectPtr(std::move(object))) {}
    template <class Enum, std::enable_if_t<std::is_enum_v<Enum>, bool> = true>
    Value(Enum constant) : content_(static_cast<int>(constant)) {}

    const Content& content() const { return content_; }
    bool isEmpty() const { return std::holds_alternative<Empty>(content_); }
    /// The content if it is a T, else null.
    template <class T>
    const T* getIf() const {
        return std::get_if<T>(&content_);
    }

    // Flags and numbers convert into one another as in automation: true is -1, and halves round to
    // the even neighbour. Any other mismatch, and a null object, throws Error.
    bool toBool() const;
    int toInt() const;
    double toDouble() const;
    QString toString() const;
    ObjectPtr toObject() const;

private:
    Content content_;
};

struct NamedValue {
    std::string_view name;
    Value value;
};

enum class Access { Get, Put, Call };

/// One use of a member.
struct Request {
    /// The object's class, such as "Selection". Within one application, objects of one kind have
    /// the same members, so what a back end has looked up for one holds for all. Empty if unknown.
    std::string_view kind;
    std::string_view member;
    Access access = Access::Call;
    std::vector<Value> positional; ///< For a put, just the new value.
    std::vector<NamedValue> named;
};

class Object {
public:
    virtual ~Object() = default;

    /// Throws Error.
    virtual Value invoke(const Request& request) = 0;
    /// The items of a collection, in order. Throws Error.
    virtual Array enumerate() = 0;
};

enum class Program { Word, PowerPoint };

/// The way to the applications.
class Backend {
public:
    virtual ~Backend() = default;

    /// The application object of a running instance, or null if none runs.
    virtual ObjectPtr attach(Program program) = 0;
    /// A new invisible Word, or the one PowerPoint, started if need be. Throws Error.
    virtual ObjectPtr create(Program program) = 0;
    /// Ends every Word on the machine at once. Nothing is saved.
    virtual void closeAllWord() = 0;
};

} // namespace velquin::office
