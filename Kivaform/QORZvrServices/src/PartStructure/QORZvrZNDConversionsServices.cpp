// The list conversions of the public modeler interfaces.

#include "Kivaform/QORZvrServices/QORZvrZNDConversionsServices.h"

#include <type_traits>

#include "Host/Runtime/QORBreadcrumb.h"

namespace {

// One trail serves every overload here, so the number handed to Leave is the only thing that tells
// which conversion dropped an entry.
constexpr QORTrail kTrail{"QORZvrZNDConversionsServices::ConvertListForZND"};
/// The value of the flag that keeps empty entries in place.
constexpr int kKeepNulls = 1;
/// The overloads between pointer lists leave no breadcrumb.
constexpr int kNoBreadcrumb = 0;

/// The object of a list entry, a pointer or a handle, without a reference.
template <class Entry>
QORBaseUnknown* EntryPointer(const Entry& entry) {
  // The test has to be `if constexpr`: the branch not taken is discarded when the template is
  // instantiated, so a raw pointer is never asked for Get().
  if constexpr (std::is_pointer_v<Entry>)
    return entry;
  else
    return entry.Get();
}

/// Appends each entry of `input` as `convert` makes it. A foreign entry (one that is there but does not offer
/// the output's type) leaves the overload's breadcrumb.
template <class Input, class Output, class Convert>
HRESULT ConvertEach(const Input& input, Output& output, int keepNulls, int code, Convert convert) {
  // Results are appended in input order and the output is not emptied first, so whatever the
  // caller already had in it stays in front.
  for (const auto& entry : input) {
    const auto converted = convert(entry);
    // A null result has two causes, an empty entry or an object without the requested type, and
    // the lines below the branch tell them apart.
    if (converted) {
      output.Append(converted);
      continue;
    }
    // The original entry is looked at again because `converted` is null in both cases; only a
    // non-null object counts as foreign, so empty entries leave no trace. For input [A, null, B]
    // where B lacks the type, one breadcrumb is left, for B.
    if (code != kNoBreadcrumb && EntryPointer(entry)) kTrail.Leave(code);
    // Only the value 1 keeps the gap; any other value, even another non-zero one, drops the entry.
    // With [A, null, B] and B foreign, 1 appends A and two empty entries, so positions still match
    // the input, while 0 appends A alone.
    if (keepNulls == kKeepNulls) output.Append(typename Output::value_type());
  }
  // The result speaks of the input only: S_OK is returned even when no entry could be converted,
  // and S_FALSE means there was nothing to convert. Both are success codes, so SUCCEEDED does not
  // separate them.
  return input.Size() ? S_OK : S_FALSE;
}

// Target cannot be deduced and must be named by the caller. The returned lambda is generic, so one
// conversion works for lists of pointers and lists of handles.
template <class Target>
auto Ask() {
  return [](const auto& entry) { return As<Target>(EntryPointer(entry)); };
}

}  // namespace

HRESULT QORZvrZNDConversionsServices::ConvertListForZND(const QORListValQORCell_var& input,
                                                        QORListValQORFace_var& output, int keepNulls) {
  return ConvertEach(input, output, keepNulls, kNoBreadcrumb, Ask<QORFace>());
}

HRESULT QORZvrZNDConversionsServices::ConvertListForZND(const QORListPtrQORCell& input,
                                                        QORListValQORBaseUnknown_var& output, int keepNulls) {
  return ConvertEach(input, output, keepNulls, kNoBreadcrumb, Ask<QORBaseUnknown>());
}

// An entry that is not a cell vanishes without a breadcrumb when nulls are not kept; comparing the
// list sizes is then the caller's only hint.
HRESULT QORZvrZNDConversionsServices::ConvertListForZND(const QORListValQORBaseUnknown_var& input,
                                                        QORListValQORCell_var& output, int keepNulls) {
  return ConvertEach(input, output, keepNulls, kNoBreadcrumb, Ask<QORCell>());
}

HRESULT QORZvrZNDConversionsServices::ConvertListForZND(const QORListValQORBaseUnknown_var& input,
                                                        QORListValQORFace_var& output, int keepNulls) {
  return ConvertEach(input, output, keepNulls, kNoBreadcrumb, Ask<QORFace>());
}

HRESULT QORZvrZNDConversionsServices::ConvertListForZND(const QORListValQORBaseUnknown_var& input,
                                                        QORListValQORTopology_var& output, int keepNulls) {
  return ConvertEach(input, output, keepNulls, kNoBreadcrumb, Ask<QORTopology>());
}

HRESULT QORZvrZNDConversionsServices::ConvertListForZND(const QORListValQORBaseUnknown_var& input,
                                                        QORListValQORIZviMechanicalFeature_var& output, int keepNulls) {
  // The codes 9001 to 9009 are each used by one overload; a new conversion needs its own number,
  // or its breadcrumbs could not be told from another's.
  return ConvertEach(input, output, keepNulls, 9008, Ask<QORIZviMechanicalFeature>());
}

HRESULT QORZvrZNDConversionsServices::ConvertListForZND(const QORListValQORBaseUnknown_var& input,
                                                        QORListValQORIZviUseBRepAccess_var& output, int keepNulls) {
  return ConvertEach(input, output, keepNulls, 9001, Ask<QORIZviUseBRepAccess>());
}

HRESULT QORZvrZNDConversionsServices::ConvertListForZND(const QORListValQORBaseUnknown_var& input,
                                                        QORListValQORISpecObject_var& output, int keepNulls) {
  return ConvertEach(input, output, keepNulls, 9006, Ask<QORISpecObject>());
}

HRESULT QORZvrZNDConversionsServices::ConvertListForZND(const QORListValQORIZviMechanicalFeature_var& input,
                                                        QORListValQORBaseUnknown_var& output, int keepNulls) {
  return ConvertEach(input, output, keepNulls, 9009, Ask<QORBaseUnknown>());
}

HRESULT QORZvrZNDConversionsServices::ConvertListForZND(const QORListValQORIZviMechanicalFeature_var& input,
                                                        QORListValQORISpecObject_var& output, int keepNulls) {
  // Each direction has its own code: 9003 here, 9004 for the way back from QORISpecObject.
  return ConvertEach(input, output, keepNulls, 9003, Ask<QORISpecObject>());
}

HRESULT QORZvrZNDConversionsServices::ConvertListForZND(const QORListValQORIZviUseBRepAccess_var& input,
                                                        QORListValQORBaseUnknown_var& output, int keepNulls) {
  return ConvertEach(input, output, keepNulls, 9002, Ask<QORBaseUnknown>());
}

HRESULT QORZvrZNDConversionsServices::ConvertListForZND(const QORListValQORISpecObject_var& input,
                                                        QORListValQORBaseUnknown_var& output, int keepNulls) {
  return ConvertEach(input, output, keepNulls, 9007, Ask<QORBaseUnknown>());
}

HRESULT QORZvrZNDConversionsServices::ConvertListForZND(const QORListValQORISpecObject_var& input,
                                                        QORListValQORIZviMechanicalFeature_var& output, int keepNulls) {
  return ConvertEach(input, output, keepNulls, 9004, Ask<QORIZviMechanicalFeature>());
}

HRESULT QORZvrZNDConversionsServices::ConvertListForZND(const QORListValQORISpecObject_var& input,
                                                        QORListValQORIZviUseMfBRep_var& output, int keepNulls) {
  return ConvertEach(input, output, keepNulls, 9005, Ask<QORIZviUseMfBRep>());
}

HRESULT QORZvrZNDConversionsServices::ConvertListForZND(const QORListValQORBaseUnknown_var& cells,
                                                        QORListValQORBaseUnknown_var& output, int keepNulls) {
  return ConvertEach(cells, output, keepNulls, kNoBreadcrumb, Ask<QORBaseUnknown>());
}
