// Feature atoms, lists of features, and the generic-naming references of selectors.

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORIABase.h"
#include "Host/Features/QORIJournalingSpec.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepReport/QORMfJNServices.h"
#include "Kivaform/QORZvrBrepReport/src/QORMfJNReading.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"

using namespace QORMfJN;

namespace {

/// The member of a container that a journaling name designates: the last of those that match.
QORISpecObject_var FindByJournalingName(QORIContainer& container, const QORUnicodeString& text) {
  QORISpecObject_var retained;
  int matches = 0;
  for (const QORBaseUnknown_var& member : container.ListMembers(QORIJournalingSpec::InterfaceName())) {
    const auto journaling = As<QORIJournalingSpec>(member);
    // Members that do not give the journaling interface are passed over, so they can neither match
    // nor count.
    if (!journaling || journaling->GetJournalingName() != text) continue;
    ++matches;
    retained = As<QORISpecObject>(member);
  }
  // Several matches do not stop the search: the count goes out negated, so three matches report
  // -3, and the last match is still returned.
  if (matches > 1) QORSysBftier(-matches, "QORMfJNServices::FindFeature too much by GetJournalingName", 0);
  return retained;
}

/// The automation name of a member, when it has one.
bool AutomationNameOf(const QORBaseUnknown_var& member, QORUnicodeString& alias) {
  const auto automation = As<QORIABase>(member);
  // The `&&` stops before `get_Name` when the member has no automation interface. `alias` is then
  // still empty, so a caller must test the result before comparing it.
  return automation && automation->get_Name(alias) == S_OK;
}

/// The member that a name or an alias designates. A name match always retains its member; a second alias
/// match clears the retained member, so that only a later name match gives a result.
QORISpecObject_var FindByNameOrAlias(QORIContainer& container, const QORUnicodeString& text) {
  QORISpecObject_var retained;
  int matches = 0;
  int aliases = 0;
  for (const QORBaseUnknown_var& member : container.ListMembers(QORISpecObject::InterfaceName())) {
    const auto feature = As<QORISpecObject>(member);
    if (!feature) continue;
    // Declared inside the loop so that each member starts with an empty alias and cannot match on
    // text left by the one before it.
    QORUnicodeString alias;
    // The name is tested first. A member whose name and alias both equal the text counts as a name
    // match and leaves `aliases` alone.
    if (feature->GetName() == text) {
      ++matches;
      retained = feature;
    } else if (AutomationNameOf(member, alias) && alias == text) {
      ++aliases;
      if (aliases == 1) {
        // Only the first alias match adds to `matches`. With alias matches X and Y followed by a
        // name match Z, `retained` goes X, null, Z; `matches` and `aliases` both end at 2, so both
        // reports go out with -2 and Z is returned.
        ++matches;
        retained = feature;
      } else {
        retained = nullptr;
      }
    }
  }
  if (matches > 1) QORSysBftier(-matches, "QORMfJNServices::FindFeature too much by GetName/get_Name", 0);
  if (aliases > 1) QORSysBftier(-aliases, "QORMfJNServices::FindFeature too much doublonAlias", 0);
  return retained;
}

}  // namespace

QORNamingReference_var QORMfJNServices::GetSpecNamingReference(const QORISpecObject_var& feature) {
  if (!feature) QORMfRaiseNull(L"shape");
  // The journaling name comes before the plain name here, in the same order in which `FindFeature`
  // searches, so an atom written here is looked up first by the kind of name it was written with.
  const auto journaling = As<QORIJournalingSpec>(feature);
  return MakeAtom(journaling ? journaling->GetJournalingName() : feature->GetName());
}

// A null atom or context raises, while a context that is not a container, or a text that matches
// nothing, gives a null result. Callers must therefore test what they get back.
QORISpecObject_var QORMfJNServices::FindFeature(QORNamingReference* atom, const QORINamingContext_var& context) {
  if (!atom) QORMfRaiseNull(L"namingAtomFeature");
  if (!context) QORMfRaiseNull(L"namingContext");
  const auto container = As<QORIContainer>(context);
  if (!container) return {};
  const QORUnicodeString text = TextOf(*atom);
  QORISpecObject_var found = FindByJournalingName(*container, text);
  // Names and aliases are searched only when no journaling name gave a feature, so a journaling
  // match wins over a plain name with the same text.
  return found ? found : FindByNameOrAlias(*container, text);
}

QORNamingReference_var QORMfJNServices::GetListOfSpecNamingReference(const QORUnicodeString& label,
                                                                     const QORListValQORISpecObject_var& features) {
  constexpr QORTrail trail{"QORMfJNServices::GetListOfSpecNamingReference"};
  try {
    // `arguments` holds bare pointers; this list holds the handles that keep those atoms alive
    // until `MakeList` has run.
    QORList<ReferenceHandle> atoms;
    QORListPtrQORNamingReference arguments;
    for (const QORISpecObject_var& feature : features) {
      // The list is all or nothing: one null feature leaves its code and gives a null result,
      // without a shorter list that would shift the remaining positions.
      if (!feature) return trail.Leave(91402), QORNamingReference_var();
      ReferenceHandle atom = GetSpecNamingReference(feature);
      if (!atom) return trail.Leave(91403), QORNamingReference_var();
      // The bare pointer has to be taken before the next line moves the handle away.
      arguments.Append(atom.Get());
      atoms.Append(std::move(atom));
    }
    QORNamingReference_var list = MakeList(label, arguments);
    if (!list) trail.Leave(91405);
    return list;
  } catch (const QORThrown& thrown) {
    // Errors of kind `QORError` end here as code 91499 and a null result; anything else passes on
    // to the caller.
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    trail.Leave(91499);
    thrown.Flush();
    return {};
  }
}

// Turns atoms back into features, in the order of the arguments, and returns 1 or 0. Found
// features are appended without clearing `features` first, so after a 0 the ones found before the
// failing argument are still in it. An empty argument list succeeds.
int QORMfJNServices::GetListOfSpecFromNamingReferenceSpec(const QORListPtrQORNamingReference& arguments,
                                                          const QORINamingContext_var& context,
                                                          QORListValQORISpecObject_var& features) {
  constexpr QORTrail trail{"QORMfJNServices::GetListOfSpecFromNamingReferenceSpec"};
  try {
    // Tested here so that a null context becomes code 8101; `FindFeature` would raise for it.
    if (!context) return trail.Leave(8101), 0;
    for (QORNamingReference* argument : arguments) {
      if (!argument) return trail.Leave(8102), 0;
      // `FindFeature` reads the text of its argument without checking its kind, so anything but an
      // atom has to be stopped here.
      if (!IsAtom(argument)) return trail.Leave(8103), 0;
      QORISpecObject_var feature = FindFeature(argument, context);
      if (!feature) return trail.Leave(8104), 0;
      features.Append(feature);
    }
    return 1;
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    trail.Leave(8199);
    thrown.Flush();
    return 0;
  }
}

QORNamingReference_var QORMfJNServices::GetNamingReference(QORReportSelect* selector,
                                                           const QORINamingContext_var& context) {
  if (!selector) QORMfRaiseNull(L"Selector");
  if (!context) QORMfRaiseNull(L"namingContext");
  // The host's selectors write their reference without a naming-spec wrapper: the label they hold does not
  // depend on the context.
  return selector->GetNamingReference();
}

QORNamingReference_var QORMfJNServices::GetNamingReference(const QORUnicodeString& label,
                                                           const QORINamingContext_var& context) {
  const QORReportSelect_var selector = QORMfBRepResolve::GetSelector(label);
  // A label without a selector gives a null reference, and in that case the null check on the
  // context is not reached.
  return selector ? GetNamingReference(selector.Get(), context) : QORNamingReference_var();
}

// Never returns null: a missing selector raises, and an error from `GetSelect` is passed on after
// an optional dump.
QORReportSelect_var QORMfJNServices::GetSelector(QORNamingReference* reference, const QORINamingContext_var& context) {
  if (!reference) QORMfRaiseNull(L"GNNamingReference");
  if (!context) QORMfRaiseNull(L"namingContext");
  QORReportSelect_var selector;
  try {
    selector = QORReportSelect::GetSelect(reference);
  } catch (const QORThrown& thrown) {
    // The dump needs both an error of kind `QORError` and the debug flag; the rethrow below
    // happens in either case.
    if (thrown->IsAKindOf("QORError") && QORZvrBrepDump::Debug(ZVRDebug_Error))
      QORZvrBrepDump::DumpERR("Selector KO", thrown.Get());
    thrown.Rethrow();
  }
  if (!selector) QORMfRaiseInternal(L"selector not found");
  return selector;
}

QORISpecObject_var QORMfJNServices::GetSpecLabel(QORNamingReference* reference, const QORINamingContext_var& context) {
  if (!reference) QORMfRaiseNull(L"GNNamingReference");
  // `GetSelector` also raises for a null context, so the cast below works on a context that is not
  // null. The selector is resolved before the container test, so a bad reference raises even when
  // the context is no container.
  const QORReportSelect_var selector = GetSelector(reference, context);
  const auto container = As<QORIContainer>(context);
  return container ? QORMfBRepResolve::GetSpecLabel(selector.Get(), container) : QORISpecObject_var();
}
