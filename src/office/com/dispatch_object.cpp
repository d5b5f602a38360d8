#include "office/com/dispatch_object.h"

#include "office/com/com_error.h"

#include <map>
#include <string>

namespace velquin::office::com {
namespace {

/// Basic makes no difference between reading a property and calling a method, and Office, whose
/// `Item` is now the one and now the other, relies on that.
constexpr WORD getOrCall = DISPATCH_METHOD | DISPATCH_PROPERTYGET;

/// What the objects of one running application share.
class Connection final : public ObjectBridge, public std::enable_shared_from_this<Connection> {
public:
    explicit Connection(std::shared_ptr<Apartment> apartment) : apartment_(std::move(apartment)) {}

    Apartment& apartment() const { return *apartment_; }
    /// The id of the member, followed by those of its named arguments.
    std::vector<DISPID> idsOf(IDispatch& object, const Request& request) const;

    ComPtr<IDispatch> toDispatch(const ObjectPtr& object) const override;
    ObjectPtr toObject(const ComPtr<IDispatch>& dispatch) const override;

private:
    using Names = std::vector<std::wstring>;

    std::shared_ptr<Apartment> apartment_;
    mutable std::map<std::pair<std::string, Names>, std::vector<DISPID>> knownIds_;
};

/// The arguments of one call in IDispatch's order: the named ones, then the others from the last
/// to the first.
class Arguments {
public:
    Arguments(const Request& request, std::vector<DISPID> namedIds, const ObjectBridge& bridge)
        : bridge_(bridge), namedIds_(std::move(namedIds)) {
        // References point into `outs_`, so it must not move.
        outs_.reserve(request.named.size() + request.positional.size());
        for (const NamedValue& argument : request.named)
            append(argument.value);
        std::for_each(request.positional.rbegin(), request.positional.rend(),
                      [this](const Value& argument) { append(argument); });
        if (request.access == Access::Put)
            namedIds_ = {DISPID_PROPERTYPUT};
    }

    DISPPARAMS parameters() {
        return {values_.data(), namedIds_.data(), UINT(values_.size()), UINT(namedIds_.size())};
    }

    void deliverOuts() const {
        for (const auto& [target, variant] : outs_)
            *target = toValue(variant, bridge_);
    }

private:
    void append(const Value& value) {
        if (const auto* out = value.getIf<Out>()) {
            outs_.emplace_back(out->target, toVariant(value, bridge_));
            values_.push_back(referenceTo(outs_.back().second));
        } else if (value.isEmpty()) {
            Variant& omitted = values_.emplace_back();
            omitted.vt = VT_ERROR;
            omitted.scode = DISP_E_PARAMNOTFOUND;
        } else {
            values_.push_back(toVariant(value, bridge_));
        }
    }

    const ObjectBridge& bridge_;
    std::vector<DISPID> namedIds_;
    std::vector<Variant> values_;
    std::vector<std::pair<Value*, Variant>> outs_;
};

/// What a server tells of a call that failed.
struct Exception : EXCEPINFO {
    Exception() : EXCEPINFO{} {}
    Exception(const Exception&) = delete;
    Exception& operator=(const Exception&) = delete;

    ~Exception() {
        for (BSTR text : {bstrSource, bstrDescription, bstrHelpFile})
            SysFreeString(text);
    }
};

class DispatchObject final : public Object {
public:
    DispatchObject(std::shared_ptr<const Connection> connection, ComPtr<IDispatch> dispatch)
        : connection_(std::move(connection)), dispatch_(std::move(dispatch)) {}

    const ComPtr<IDispatch>& dispatch() const { return dispatch_; }

    Value invoke(const Request& request) override {
        const std::vector<DISPID> ids = connection_->idsOf(*dispatch_.Get(), request);
        Arguments arguments(request, {ids.begin() + 1, ids.end()}, *connection_);
        const WORD flags = request.access == Access::Put ? DISPATCH_PROPERTYPUT : getOrCall;
        const Variant result = send(ids.front(), flags, arguments.parameters());
        arguments.deliverOuts();
        return toValue(result, *connection_);
    }

    Array enumerate() override {
        const Variant source = send(DISPID_NEWENUM, getOrCall, {});
        if ((source.vt != VT_UNKNOWN && source.vt != VT_DISPATCH) || !source.punkVal)
            throw errorOf(DISP_E_NOTACOLLECTION);
        Apartment& apartment = connection_->apartment();
        ComPtr<IEnumVARIANT> enumerator;
        require(apartment.call(
            [&] { return source.punkVal->QueryInterface(enumerator.GetAddressOf()); }));

        for (Array items;;) {
            Variant item;
            ULONG fetched = 0;
            const HRESULT result =
                apartment.call([&] { return enumerator->Next(1, &item, &fetched); });
            require(result);
            if (result != S_OK)
                return items;
            items.push_back(toValue(item, *connection_));
        }
    }

private:
    Variant send(DISPID member, WORD flags, DISPPARAMS parameters) const {
        Variant value;
        QString description;
        const HRESULT result = connection_->apartment().call([&] {
            Exception exception;
            UINT badArgument = 0;
            const HRESULT sent = dispatch_->Invoke(
                member, IID_NULL, LOCALE_USER_DEFAULT, flags, &parameters,
                flags == DISPATCH_PROPERTYPUT ? nullptr : &value, &exception, &badArgument);
            if (sent != DISP_E_EXCEPTION)
                return sent;
            if (exception.pfnDeferredFillIn)
                exception.pfnDeferredFillIn(&exception);
            description = fromBstr(exception.bstrDescription).trimmed();
            return FAILED(exception.scode) ? exception.scode : sent;
        });
        if (FAILED(result))
            throw errorOf(result, description);
        return value;
    }

    // The connection keeps COM running, so it must outlast the reference.
    std::shared_ptr<const Connection> connection_;
    ComPtr<IDispatch> dispatch_;
};

std::vector<DISPID> Connection::idsOf(IDispatch& object, const Request& request) const {
    std::pair<std::string, Names> key(request.kind, Names());
    Names& names = key.second;
    names.emplace_back(request.member.begin(), request.member.end());
    for (const NamedValue& argument : request.named)
        names.emplace_back(argument.name.begin(), argument.name.end());
    if (const auto known = knownIds_.find(key); known != knownIds_.end())
        return known->second;

    std::vector<LPOLESTR> pointers;
    for (std::wstring& name : names)
        pointers.push_back(name.data());
    std::vector<DISPID> ids(names.size());
    const HRESULT result = apartment_->call([&] {
        return object.GetIDsOfNames(IID_NULL, pointers.data(), UINT(pointers.size()),
                                    LOCALE_USER_DEFAULT, ids.data());
    });
    if (result == DISP_E_UNKNOWNNAME)
        throw Error("对象不支持该属性或方法：" + QString::fromStdWString(names.front()));
    require(result);
    if (!request.kind.empty())
        knownIds_.emplace(std::move(key), ids);
    return ids;
}

ComPtr<IDispatch> Connection::toDispatch(const ObjectPtr& object) const {
    const auto* ours = dynamic_cast<const DispatchObject*>(object.get());
    if (!ours)
        throw errorOf(DISP_E_TYPEMISMATCH);
    return ours->dispatch();
}

ObjectPtr Connection::toObject(const ComPtr<IDispatch>& dispatch) const {
    return std::make_shared<DispatchObject>(shared_from_this(), dispatch);
}

} // namespace

ObjectPtr connect(std::shared_ptr<Apartment> apartment, const ComPtr<IDispatch>& application) {
    return std::make_shared<Connection>(std::move(apartment))->toObject(application);
}

} // namespace velquin::office::com
