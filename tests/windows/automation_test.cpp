// The COM back end against automation servers that are not ours, and against a probe for what
// those cannot show.

#include "office/com/com_backend.h"
#include "office/com/dispatch_object.h"
#include "store/program_folder.h"
#include "support/printers.h"
#include "windows/served_dispatch.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace velquin::office::com {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// Calls a member without naming its class. The XML test below names the class, because there the
// same member name has two ids.
Value call(const Value& object, std::string_view member, std::vector<Value> positional = {},
           std::vector<NamedValue> named = {}) {
    return object.toObject()->invoke(
        {{}, member, Access::Call, std::move(positional), std::move(named)});
}

void put(const Value& object, std::string_view member, const Value& value) {
    object.toObject()->invoke({{}, member, Access::Put, std::vector<Value>(1, value)});
}

// Returns a copy of the error so that a test can look at its reason and text. A step that succeeds
// throws `logic_error` instead, which fails the test; other exceptions pass through.
Error errorFrom(const std::function<void()>& step) {
    try {
        step();
    } catch (const Error& error) {
        return error;
    }
    throw std::logic_error("the step did not fail");
}

TEST(Automation, DictionaryKeepsEveryKindOfValue) {
    ComBackend backend;
    const ObjectPtr dictionary = backend.createObject("Scripting.Dictionary");
    const ObjectPtr inner = backend.createObject("Scripting.Dictionary");
    // Makes keys compare without regard to case, so that "A" below finds the item stored under
    // "a". The dictionary accepts this setting only while it is empty.
    put(dictionary, "CompareMode", 1);
    call(inner, "Add", {1, 1});
    const Array values{"硫酸 H₂SO₄", -7, 2.5, true, inner, Array{"甲", 2}, ObjectPtr()};
    for (int index = 0; index < std::ssize(values); ++index)
        call(dictionary, "Add", {QString(QChar('a' + index)), values[index]});

    EXPECT_EQ(call(dictionary, "Item", {"A"}).toString(), "硫酸 H₂SO₄");
    // `Exists` leaves the dictionary as it is, whereas reading `Item` with an unknown key would
    // add that key and make `Items` longer than `values`.
    EXPECT_FALSE(call(dictionary, "Exists", {"z"}).toBool());
    const Array items = *call(dictionary, "Items").getIf<Array>();
    ASSERT_EQ(items.size(), values.size());
    // `getIf` asks for the kind of value that is stored, so this also checks that an integer comes
    // back as an integer and not merely as something convertible.
    EXPECT_EQ(*items[1].getIf<int>(), -7);
    EXPECT_EQ(items[2].toDouble(), 2.5);
    EXPECT_TRUE(*items[3].getIf<bool>());
    EXPECT_EQ(call(items[4], "Count").toInt(), 1);
    EXPECT_EQ(items[5].getIf<Array>()->front().toString(), "甲");
    // A null object has to come back as an object that is null, not as a value without content.
    EXPECT_EQ(*items[6].getIf<ObjectPtr>(), nullptr);

    QString keys;
    for (const Value& key : dictionary->enumerate())
        keys += key.toString();
    EXPECT_EQ(keys, "abcdefg");
}

TEST(Automation, FileSystemTakesNamedAndOmittedArguments) {
    const QTemporaryDir folder;
    const QString path = store::ProgramFolder(folder.path()).file("试卷 一.txt");
    const ObjectPtr files = ComBackend().createObject("Scripting.FileSystemObject");
    // The stream is closed before the file is read, so that the text has reached the disk.
    const auto write = [&](const Value& stream) {
        call(stream, "Write", {"A"});
        call(stream, "Close");
        return store::readFile(path);
    };
    // The length is given because the last byte is zero and would otherwise be cut off. The bytes
    // are the UTF-16 byte order mark and "A".
    const QByteArray unicode("\xff\xfe\x41\0", 4);

    EXPECT_EQ(write(call(files, "CreateTextFile", {path})), "A");
    // The empty value leaves out the second argument, whose default lets the file be overwritten.
    // `true` must still arrive as the third, which asks for Unicode.
    EXPECT_EQ(write(call(files, "CreateTextFile", {path, Value(), true})), unicode);
    EXPECT_EQ(
        write(call(files, "CreateTextFile", {path}, {{"Unicode", false}, {"Overwrite", true}})),
        "A");
    // The file exists from the calls before, so forbidding to overwrite it has to fail.
    EXPECT_THROW(call(files, "CreateTextFile", {path}, {{"Overwrite", false}}), Error);
    // The names stand in reverse order; the result shows that they are matched by name and not by
    // position.
    EXPECT_EQ(call(files, "BuildPath", {}, {{"Name", "b"}, {"Path", "a"}}).toString(), "a\\b");
}

TEST(Automation, XmlKindsKeepTheirOwnMemberIds) {
    const ObjectPtr xml = ComBackend().createObject("MSXML2.DOMDocument");
    ASSERT_TRUE(call(xml, "loadXML", {"<a><b>氢气</b><b>氧</b><b/></a>"}).toBool());
    const ObjectPtr list = call(xml, "selectNodes", {"//b"}).toObject();
    const ObjectPtr text = call(list->enumerate().front(), "firstChild").toObject();

    // The two classes have different ids for this one name.
    EXPECT_EQ(list->invoke({"List", "length", Access::Get}).toInt(), 3);
    // The text "氢气" has two characters, while the list has three nodes. An id remembered by member
    // name alone would carry over from the list to this object.
    EXPECT_EQ(text->invoke({"Text", "length", Access::Get}).toInt(), 2);
    // A search without a hit yields no object, and asking for one must throw rather than hand out
    // a null pointer.
    EXPECT_THROW(call(xml, "selectSingleNode", {"//none"}).toObject(), Error);
    EXPECT_TRUE(errorFrom([&] { call(xml, "Fly"); }).description().contains("Fly"));
}

TEST(Automation, AnUnknownClassIsNotInstalled) {
    EXPECT_EQ(errorFrom([] { ComBackend().createObject("No.Such"); }).reason(),
              Error::Reason::NotInstalled);
}

// Puts an object made by the test behind the same connection that real servers use, so that a test
// sees the raw arguments and chooses the raw result.
class ProbedAutomation : public testing::Test {
protected:
    using Body = std::function<HRESULT(const DISPPARAMS&, VARIANT* result, EXCEPINFO*)>;

    /// An object all of whose members run `body`.
    ObjectPtr probe(Body body) { return connect(apartment_, new Probe(std::move(body))); }

    // How long a call to a busy server is repeated. It is long enough to be measured and short
    // enough to be waited out in a test.
    static constexpr auto patience = 2s;

private:
    struct Probe : test::UntypedDispatch {
        explicit Probe(Body run) : body(std::move(run)) {}
        // Accepts any name without setting an id. That is enough because `Invoke` ignores the id.
        STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return S_OK; }
        STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT* result,
                            EXCEPINFO* exception, UINT*) override {
            return body(*parameters, result, exception);
        }
        Body body;
    };

    std::shared_ptr<Apartment> apartment_ = std::make_shared<Apartment>(patience);
};

TEST_F(ProbedAutomation, ArgumentsArriveAsBasicWouldPassThem) {
    const ObjectPtr object = probe([](const DISPPARAMS& parameters, VARIANT* result, EXCEPINFO*) {
        // Automation passes arguments in reverse order, so index 0 is the last one and index 2 the
        // first. True is -1 there, not 1.
        const VARIANT* last = parameters.rgvarg;
        EXPECT_EQ(last[2].boolVal, -1);
        EXPECT_EQ(last[1].vt, VT_BYREF | VT_I4);
        *last[1].plVal += 1;

        // A safe array lists its dimensions from the right, and its first index runs fastest.
        EXPECT_EQ(last[0].vt, VT_ARRAY | VT_R4);
        const SAFEARRAYBOUND* bounds = last[0].parray->rgsabound;
        // Three points of two coordinates each, with both indexes counted from 1 as in Basic.
        EXPECT_THAT(bounds[1], testing::FieldsAre(3, 1));
        EXPECT_THAT(bounds[0], testing::FieldsAre(2, 1));
        const auto* numbers = static_cast<const float*>(last[0].parray->pvData);
        // The point index runs fastest, so the three x values 1, 3, 5 come first and then the y
        // values 2, 4, 6.
        EXPECT_THAT(std::vector(numbers, numbers + 6), ElementsAre(1, 3, 5, 2, 4, 6));

        result->vt = VT_R4;
        result->fltVal = 10.5F;
        return S_OK;
    });
    // The probe adds 1 through the reference it is given, and the result must be written back into
    // this variable: 41 becomes 42.
    Value out = 41;
    EXPECT_EQ(call(object, "Any", {true, Out{&out}, Points{{1, 2}, {3, 4}, {5, 6}}}).toDouble(),
              10.5);
    EXPECT_EQ(out.toInt(), 42);
}

TEST_F(ProbedAutomation, TheServersErrorTextIsFetchedEvenIfDeferred) {
    const ObjectPtr object = probe([](const DISPPARAMS&, VARIANT*, EXCEPINFO* exception) {
        // The description is not there when the call returns. It appears only once the caller runs
        // this function, and its trailing line break must be removed.
        exception->pfnDeferredFillIn = [](EXCEPINFO* later) {
            later->bstrDescription = toBstr("集合所要求的成员不存在。\r");
            return S_OK;
        };
        return DISP_E_EXCEPTION;
    });
    const Error error = errorFrom([&] { call(object, "Any"); });
    EXPECT_EQ(error.description(), "集合所要求的成员不存在。");
    EXPECT_EQ(error.reason(), Error::Reason::Refused);
}

TEST_F(ProbedAutomation, ABusyServerIsAskedAgainUntilThePatienceEnds) {
    // The first try is refused and the second succeeds, so one call makes two tries.
    int refusals = 1;
    int tries = 0;
    const ObjectPtr object =
        probe([&](auto&&...) { return ++tries <= refusals ? RPC_E_CALL_REJECTED : S_OK; });
    call(object, "Any");
    EXPECT_EQ(tries, 2);

    refusals = INT_MAX;
    // Empties the queue first, so that the key posted next is what the wait has to deal with.
    QCoreApplication::processEvents();
    PostMessageW(nullptr, WM_KEYUP, VK_RETURN, 0);
    QElapsedTimer waited;
    waited.start();
    EXPECT_EQ(errorFrom([&] { call(object, "Any"); }).reason(), Error::Reason::Busy);
    EXPECT_GE(waited.elapsed(), (patience - 100ms).count());
    MSG key;
    // Keys pressed during the wait must be discarded; left in the queue, they would act on the
    // program afterwards.
    EXPECT_FALSE(PeekMessageW(&key, nullptr, WM_KEYUP, WM_KEYUP, PM_REMOVE));

    // The server still refuses, but enumerating is tried once and not repeated.
    tries = 0;
    EXPECT_THROW(object->enumerate(), Error);
    EXPECT_EQ(tries, 1);
}

TEST_F(ProbedAutomation, NoCallStartsWhileAnotherWaits) {
    int calls = 0;
    const ObjectPtr second = probe([&](auto&&...) { return ++calls, S_OK; });
    const ObjectPtr first = probe([&](auto&&...) {
        // The probe runs while the call to `first` is still open. The nested call has to throw
        // before it reaches `second`, so its counter stays at 0.
        EXPECT_THROW(call(second, "Any"), Error);
        return S_OK;
    });
    call(first, "Any");
    EXPECT_EQ(calls, 0);
}

} // namespace
} // namespace velquin::office::com
