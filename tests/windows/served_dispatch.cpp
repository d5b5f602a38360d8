/*
 * Wraps objects of the seam in IDispatch, so that a COM client can look up names, invoke members
 * and enumerate items in this process. A client first trades names for ids through GetIDsOfNames,
 * then passes those ids to Invoke, which turns them back into names and forwards a request to the
 * wrapped object. Results that are objects go back through the server's own bridge, and Failure
 * becomes a COM exception. The name table and the counters belong to the server and are shared by
 * its wrappers.
 */
#include "windows/served_dispatch.h"

namespace velquin::test {
namespace {

using office::Value;
using office::com::ObjectBridge;
using office::com::Variant;

// Ownership moves to the target: the by-value variant is left empty, so its end can't free what
// the caller now holds. Without a target the value stays in the variant and ends with it.
void handOver(Variant variant, VARIANT* target) {
    if (target)
        *target = std::exchange<VARIANT>(variant, {});
}

class Enumerator : public office::com::ComObject<IEnumVARIANT> {
public:
    Enumerator(office::Array items, const ObjectBridge& bridge)
        : items_(std::move(items)), bridge_(bridge) {}

    // With three items and two wanted, the first call hands out two and returns S_OK, the second
    // hands out one and returns S_FALSE.
    STDMETHODIMP Next(ULONG wanted, VARIANT* items, ULONG* fetched) override {
        ULONG count = 0;
        for (; count < wanted && next_ < items_.size(); ++count)
            handOver(toVariant(items_[next_++], bridge_), items + count);
        if (fetched)
            *fetched = count;
        return count == wanted ? S_OK : S_FALSE;
    }
    STDMETHODIMP Skip(ULONG) override { return E_NOTIMPL; }
    STDMETHODIMP Reset() override { return E_NOTIMPL; }
    STDMETHODIMP Clone(IEnumVARIANT**) override { return E_NOTIMPL; }

private:
    office::Array items_;
    const ObjectBridge& bridge_;
    size_t next_ = 0;
};

} // namespace

class DispatchServer::Served : public UntypedDispatch {
public:
    Served(const DispatchServer& server, office::ObjectPtr object)
        : server_(server), object_(std::move(object)) {
        ++server_.served_;
    }
    ~Served() override { --server_.served_; }

    const office::ObjectPtr& object() const { return object_; }

    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
        // Counts calls, not names, because one call may ask for a member together with its
        // parameters.
        ++server_.lookUps_;
        auto& known = server_.names_;
        for (UINT index = 0; index < count; ++index) {
            const std::string name = QString::fromWCharArray(names[index]).toStdString();
            const auto position = std::ranges::find(known, name) - known.begin();
            if (position == std::ssize(known))
                known.push_back(name);
            // Counting from 1 keeps clear of 0, which is DISPID_VALUE, and of the negative ids
            // that COM reserves. The first name ever asked for gets 1, and asking again finds the
            // same entry.
            ids[index] = DISPID(position + 1);
        }
        return S_OK;
    }

    STDMETHODIMP Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* parameters,
                        VARIANT* result, EXCEPINFO* exception, UINT*) override {
        // A C++ exception must not cross the COM boundary, so a Failure travels as a description
        // that the caller frees.
        try {
            handOver(member == DISPID_NEWENUM ? enumerator() : use(member, flags, *parameters),
                     result);
            return S_OK;
        } catch (const Failure& failure) {
            *exception = {.bstrDescription = office::com::toBstr(failure.description()),
                          .scode = E_FAIL};
            return DISP_E_EXCEPTION;
        }
    }

private:
    // The view stays valid while names are added, because a deque's push_back doesn't move its
    // elements.
    std::string_view nameOf(DISPID id) const { return server_.names_.at(size_t(id) - 1); }

    Variant enumerator() const {
        Variant variant;
        variant.punkVal = ComPtr<IUnknown>(new Enumerator(object_->enumerate(), server_)).Detach();
        // Set last, so that the variant is still empty if enumerate() throws. Detach has by then
        // passed the reference on to it.
        variant.vt = VT_UNKNOWN;
        return variant;
    }

    Variant use(DISPID member, WORD flags, const DISPPARAMS& parameters) const {
        const bool isPut = flags & DISPATCH_PROPERTYPUT;
        office::Request request{.member = nameOf(member),
                                .access = isPut ? office::Access::Put : office::Access::Call};
        if (server_.onInvoke)
            server_.onInvoke(request.member);

        // The only references that Office takes from us are to whole numbers.
        constexpr VARTYPE outType = VT_BYREF | VT_I4;
        // Sized once and never grown, since Out arguments keep pointers into it until the call is
        // over.
        office::Array values(parameters.cArgs);
        // COM stores arguments last first, with the named ones in front. Of three arguments with
        // one named, indexes 2 and 1 become positional in the order written, and 0 is named.
        for (UINT index = parameters.cArgs; index-- > 0;) {
            values[index] = toValue(parameters.rgvarg[index], server_);
            const Value argument = parameters.rgvarg[index].vt == outType
                                       ? office::Out{&values[index]}
                                       : values[index];
            // A put labels its new value with DISPID_PROPERTYPUT, which is no id from the table,
            // so the value is passed as the last positional argument.
            if (index < parameters.cNamedArgs && !isPut)
                request.named.push_back({nameOf(parameters.rgdispidNamedArgs[index]), argument});
            else
                request.positional.push_back(argument);
        }
        const Value result = object_->invoke(request);
        // The object wrote its results into values, so they can be copied to the caller's integers
        // only after invoke().
        for (UINT index = 0; index < parameters.cArgs; ++index) {
            if (parameters.rgvarg[index].vt == outType)
                *parameters.rgvarg[index].plVal = values[index].toInt();
        }
        return toVariant(result, server_);
    }

    const DispatchServer& server_;
    office::ObjectPtr object_;
};

// Makes a new wrapper on each call, so an object handed out twice counts as two until both are
// released.
ComPtr<IDispatch> DispatchServer::toDispatch(const office::ObjectPtr& object) const {
    return new Served(*this, object);
}

// Works only for wrappers made here; another implementation of IDispatch ends in std::bad_cast.
office::ObjectPtr DispatchServer::toObject(const ComPtr<IDispatch>& dispatch) const {
    return dynamic_cast<Served&>(*dispatch.Get()).object();
}

} // namespace velquin::test
