// The cells of a B-rep feature and the cache that keeps them for the features that carry colours or
// attributes: in memory on the feature, and in its integer list "ListOfCellsToColor", the tags of the cells
// followed by a stamp, the sum of the update stamps of the feature's father and of the father's result.
// Any update of either changes the stamp and so makes the list stale. The dump of the colour properties.

#include <cstdint>
#include <string>
#include <vector>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Knowledge/QORKnqAttributeParm.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Visualization/QORIVisProperties.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepAccess/QORIMfIntersectionEdge.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"

namespace {

// Answers which cells a feature stands for, from a stored list while that list still holds,
// otherwise by resolving the feature. GetCells asks GetColoredCellsOnCache first, falls back to
// Resolve, then hands the outcome to SetColoredCellsOnCache for the next call. Cells are stored as
// integer tags and found again through the factory of the geometry container. The memory list is a
// second layer, consulted after the stamp of the integer list has matched. The scope methods use
// the same father and result to decide which selectors a colour feature may cache.
constexpr const char* kCellsToColor = "ListOfCellsToColor";
constexpr const char* kForAttributes = "FeatureForAttributes";
constexpr const char* kForColor = "FeatureForColor";
constexpr const char* kAttributesList = "ZNDMfAttributesList";

/// The colour-cache modes of the switch.
constexpr int kCacheInList = 2;
// GetCells uses the stored list from mode 2 upwards, while the memory list is tied to exactly 3. A
// mode of 1 therefore resolves on each call, and 2 looks the tags up again on each hit.
constexpr int kCacheInListAndMemory = 3;

constexpr QORTrail kGetTrail{"Erreur QORMfBRep::GetColoredCellsOnCache;"};
constexpr QORTrail kSetTrail{"Erreur QORMfBRep::SetColoredCellsOnCache;"};

/// What a feature carries: colours, attributes, or neither.
enum class Carried { None, Color, Attributes };

Carried CarriedBy(const QORIProperty_var& properties) {
  if (!properties) return Carried::None;
  // Attributes win when a feature has both properties. That matters to the dump alone, since the
  // other callers merely compare the answer with None.
  if (properties->HasProperty(kForAttributes)) return Carried::Attributes;
  if (properties->HasProperty(kForColor)) return Carried::Color;
  return Carried::None;
}

/// The father of the feature, its result and the stamp of both: what the stored list is valid for.
struct Validity {
  QORISpecObject_var father;
  QORISpecObject_var resultOut;
  std::int32_t stamp = 0;
};

/// The two update stamps added as 32-bit integers; false when the sum does not fit.
bool AddStamps(std::int64_t father, std::int64_t result, std::int32_t& stamp) {
  // The builtin reports overflow instead of letting the sum go undefined. With 2000000000 and
  // 200000000 the sum 2200000000 exceeds 2147483647 and the answer is false; `stamp` then holds a
  // wrapped value, so callers must test the answer before using it.
  return !__builtin_add_overflow(static_cast<std::int32_t>(father), static_cast<std::int32_t>(result), &stamp);
}

/// Each cell of the list once more referenced into `into`.
void AppendCells(QORListValQORBaseUnknown_var& into, const QORListValQORBaseUnknown_var& from) {
  // Objects that are not cells are dropped, so the outcome can be shorter than the resolution it
  // comes from.
  for (const QORBaseUnknown_var& object : from)
    if (QORMfKernelCast<QORCell>(object)) into.Append(object);
}

/// The cells of all the tags, or none: a tag whose cell is gone makes the stored list unusable.
bool ReadAllTags(QORMfBRep& feature, const QORRawCollint& tags, QORListValQORBaseUnknown_var& cells) {
  // GetCellsFromTags skips what it cannot find, so a lost cell shows only in the count. For tags
  // 12, 15 and 20 with the cell of 15 gone, two cells stand against three tags and the list is
  // emptied. `cells` must be empty on entry or the comparison means nothing.
  feature.GetCellsFromTags(tags, cells);
  if (cells.Size() == tags.Size()) return true;
  cells.RemoveAll();
  return false;
}

}  // namespace

// ---- The cells ----------------------------------------------------------------------------------------------

QORListValQORBaseUnknown_var QORMfBRep::GetCells(const QORISpecObject_var& result) {
  QORListValQORBaseUnknown_var cells;
  const int mode = QORMfBRepFLAGS::CACHE_FOR_COLORS();
  // An intersection edge skips the read and is resolved on each call.
  if (mode >= kCacheInList && !As<QORIMfIntersectionEdge>(this)) {
    QORListValQORBaseUnknown_var cached;
    // Both S_FALSE and a failure code lead on to the resolution, as does a valid list without
    // cells. A cache problem therefore costs time but does not change the answer.
    if (GetColoredCellsOnCache(result, cached) == S_OK && cached.Size() > 0) return cached;
  }
  QORListValQORBaseUnknown_var resolved;
  // An exception from Resolve leaves GetCells at once, so nothing is stored for a feature that
  // failed to resolve.
  Resolve(result, resolved, 0);
  AppendCells(cells, resolved);
  // The return code is ignored on purpose of the result: the cells are already known, whether or
  // not they could be stored.
  if (mode >= kCacheInList) SetColoredCellsOnCache(result, cells);
  return cells;
}

// ---- The persistent list ------------------------------------------------------------------------------------

HRESULT QORMfBRep::GetColoredCellsOnCache(const QORISpecObject_var& result, QORListValQORBaseUnknown_var& cells) {
  // Two kinds of negative answer leave this method. S_FALSE says that no stored list applies, for
  // example because it is stale or belongs to another result; a code given to Fail says that a
  // step broke, and its number tells which one.
  const auto self = As<QORISpecObject>(this);
  if (!self) return kGetTrail.Fail(9301);
  const auto properties = As<QORIProperty>(this);
  if (!properties) return kGetTrail.Fail(9302);
  if (CarriedBy(properties) == Carried::None) return S_FALSE;
  try {
    const QORISpecObject_var father = self->GetFather();
    if (!father) return kGetTrail.Fail(9303);
    const QORISpecObject_var resultOut = QORMfProceduralServices::GetFeatResultOut(father, 0);
    if (!resultOut) return kGetTrail.Fail(9304);
    // The stored list describes the cells in the father's own result, so a request for any other
    // result object must not be answered from it. The comparison is by object identity.
    if (result.Get() != resultOut.Get()) return S_FALSE;
    std::int32_t stamp = 0;
    // Without a stamp the list cannot be checked, so an overflow is reported and then handled as a
    // miss.
    if (!AddStamps(father->GetUpdateStamp(), resultOut->GetUpdateStamp(), stamp)) {
      QORSysBftier(-9305, "QORMfBRep::GetColoredCellsOnCache - Addition des UpdateStamps hors format", 0);
      return S_FALSE;
    }
    const auto access = As<QORISpecAttrAccess>(this);
    if (!access) return kGetTrail.Fail(9306);
    const QORISpecAttrKey_var key = access->GetAttrKey(kCellsToColor);
    if (!key) return kGetTrail.Fail(9307);
    if (!access->TestAttributeValue(key)) return S_FALSE;
    QORRawCollint tags = access->GetListOfIntegers(key);
    // These lists count from 1, so the index Size() is the last element, the stamp; the size test
    // before it keeps an empty list from being indexed. With stamps 40 and 7 and cells 12 and 15
    // the list is 12, 15, 47. Once the result moves to 8 the sum is 48 and the list is refused.
    if (tags.Size() == 0 || tags[tags.Size()] != stamp) return S_FALSE;
    // The stamp has to go before the tags are looked up: taken for a tag, it would upset the count
    // in ReadAllTags.
    tags.RemovePosition(tags.Size());

    // The readers below append, so cells left over from the caller would end up in the answer.
    cells.RemoveAll();
    if (QORMfBRepFLAGS::CACHE_FOR_COLORS() != kCacheInListAndMemory)
      return ReadAllTags(*this, tags, cells) ? S_OK : kGetTrail.Fail(9205);
    // The memory list has no stamp of its own. It is read here because the stamp of the integer
    // list has just matched, and SetColoredCellsOnCache fills both from the same cells.
    if (FAILED(GetColoredCellListFromCache(cells))) return kGetTrail.Fail(9905);
    // An empty memory list means not filled yet, or reset by UpdateCache. It is rebuilt from the
    // tags, so later calls skip the lookup.
    if (cells.Size() == 0) {
      if (!ReadAllTags(*this, tags, cells)) return kGetTrail.Fail(9205);
      if (FAILED(SetColoredCellListInCache(cells))) return kGetTrail.Fail(9906);
    }
    return S_OK;
  } catch (const QORThrown& thrown) {
    // An exception of the QORError kind becomes a failure code; any other kind travels on to the
    // caller. The other handlers here divide them the same way.
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
    return kGetTrail.Fail(9399);
  }
}

HRESULT QORMfBRep::SetColoredCellsOnCache(const QORISpecObject_var& result, const QORListValQORBaseUnknown_var& cells) {
  const auto self = As<QORISpecObject>(this);
  if (!self) return kSetTrail.Fail(9201);
  const auto properties = As<QORIProperty>(this);
  if (!properties) return kSetTrail.Fail(9202);
  // Having nothing to carry is a normal case when writing, hence S_OK where the reading method
  // answers S_FALSE.
  if (CarriedBy(properties) == Carried::None) return S_OK;
  try {
    const auto linkable = As<QORILinkableObject>(this);
    if (!linkable) return kSetTrail.Fail(92021);
    const auto document = linkable->GetDocument();
    if (!document) return kSetTrail.Fail(92022);
    // A document that is no longer open takes no change.
    if (!document->IsOpen()) return S_OK;
    const QORISpecObject_var father = self->GetFather();
    if (!father) return kSetTrail.Fail(9203);
    const QORISpecObject_var resultOut = QORMfProceduralServices::GetFeatResultOut(father, 0);
    if (!resultOut) return kSetTrail.Fail(9204);
    // Mirrors the test made on reading: cells of another result stored here would later be handed
    // out as those of the father's result.
    if (result.Get() != resultOut.Get()) return S_FALSE;

    QORRawCollint tags;
    GetTagsFromCells(cells, tags);
    std::int32_t stamp = 0;
    // The sum is formed before either cache is touched, so an overflow leaves both as they were.
    if (!AddStamps(father->GetUpdateStamp(), resultOut->GetUpdateStamp(), stamp)) return kSetTrail.Fail(92051);
    // The stamp must be appended last, because the reader takes it from the end.
    tags.Append(stamp);
    if (QORMfBRepFLAGS::CACHE_FOR_COLORS() == kCacheInListAndMemory && FAILED(SetColoredCellListInCache(cells)))
      return kSetTrail.Fail(9907);

    const auto access = As<QORISpecAttrAccess>(this);
    if (!access) return kSetTrail.Fail(9206);
    QORISpecAttrKey_var key = access->GetAttrKey(kCellsToColor);
    // The attribute is created on first use, and its key has to be asked for again afterwards, as
    // the null one is still held.
    if (!key) {
      self->AddAttribute(kCellsToColor, QORAttr::List, QORAttr::Integer, QORAttr::Neutral);
      key = access->GetAttrKey(kCellsToColor);
    }
    if (!key) return kSetTrail.Fail(9207);
    if (FAILED(access->SetListOfIntegers(key, tags))) return kSetTrail.Fail(9208);
    return S_OK;
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
    return kSetTrail.Fail(9299);
  }
}

void QORMfBRep::GetTagsFromCells(const QORListValQORBaseUnknown_var& cells, QORRawCollint& tags) {
  // The tags replace what the list held and follow the order of the cells; null cells get no tag.
  tags.RemoveAll();
  try {
    for (const QORBaseUnknown_var& cell : cells)
      if (cell) tags.Append(QORMfTopoServices::GetTag(cell));
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
  }
}

// Appends without clearing, unlike GetTagsFromCells. A missing container or factory adds nothing
// and raises nothing, which ReadAllTags then notices by the count.
void QORMfBRep::GetCellsFromTags(const QORRawCollint& tags, QORListValQORBaseUnknown_var& cells) {
  try {
    const auto self = As<QORISpecObject>(this);
    const QORIContainer_var container = self ? self->GetFeatContainer() : QORIContainer_var();
    if (!container) return;
    QORIContainer_var spec, geometry, brep;
    QORMfBRepUtils::GetInternalAssociatedContainers(container, spec, geometry, brep);
    const auto factory = As<QORGeoFactory>(geometry);
    if (!factory) return;
    for (const std::int32_t tag : tags) {
      const QORBaseUnknown_var found = factory->FindObjectFromTag(tag);
      // A tag may now lead to nothing or to an object that is not a cell; both are left out.
      if (QORMfKernelCast<QORCell>(found)) cells.Append(found);
    }
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
  }
}

// ---- The list in memory -------------------------------------------------------------------------------------

HRESULT QORMfBRep::GetColoredCellListFromCache(QORListValQORBaseUnknown_var& cells) {
  try {
    // Null and empty differ: without a list object the memory cache cannot work and the call
    // fails, while an empty list is simply one to be filled.
    if (!_coloredCells) return E_FAIL;
    for (const QORBaseUnknown_var& cell : *_coloredCells) cells.Append(cell);
    return S_OK;
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
    QORSysBftier(9903, "Erreur QORMfBRep::GetColoredCellListFromCache;", 0);
    return E_FAIL;
  }
}

HRESULT QORMfBRep::SetColoredCellListInCache(const QORListValQORBaseUnknown_var& cells) {
  try {
    if (!_coloredCells) return E_FAIL;
    // The new cells replace the old ones; without the reset they would be added behind them.
    if (_coloredCells->Size() > 0) ResetColoredCellListCache();
    for (const QORBaseUnknown_var& cell : cells)
      if (cell) _coloredCells->Append(cell);
    return S_OK;
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
    QORSysBftier(9904, "Erreur QORMfBRep::SetColoredCellListInCache;", 0);
    return E_FAIL;
  }
}

HRESULT QORMfBRep::ResetColoredCellListCache() {
  try {
    if (!_coloredCells) return E_FAIL;
    // The list object itself stays, so it can be filled again.
    _coloredCells->RemoveAll();
    return S_OK;
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
    QORSysBftier(9902, "Erreur QORMfBRep::ResetColoredCellListCache;", 0);
    return E_FAIL;
  }
}

int QORMfBRep::UpdateCache() {
  // For a carrier of colours or attributes nothing is resolved here. The integer list stays in
  // place, since its stamp decides on the next read whether it still holds.
  if (CarriedBy(As<QORIProperty>(this)) != Carried::None) {
    ResetColoredCellListCache();
    return 0;
  }
  try {
    QORBrpScope* scope = GetResolutionScope(QORBaseUnknown_var());
    QORListValQORBaseUnknown_var resolved;
    // The resolved cells are dropped; what counts is whether the resolution passes. A null scope
    // makes this overload raise an error.
    Resolve(scope, resolved, 0);
    return 0;
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
    return 1;
  }
}

// ---- Scopes of colour features ------------------------------------------------------------------------------

int QORMfBRep::IsColorFeatureScope(QORBrpScope* scope, unsigned char& colorScope) {
  // The verdict is in `colorScope`; the return value is 0 on every path. It is cleared first so
  // that each early return means no.
  colorScope = 0;
  if (!scope || CarriedBy(As<QORIProperty>(this)) == Carried::None) return 0;
  const auto self = As<QORISpecObject>(this);
  const QORISpecObject_var father = self ? self->GetFather() : QORISpecObject_var();
  if (!father) return 0;
  const QORISpecObject_var resultOut = QORMfProceduralServices::GetFeatResultOut(father, 0);
  // Both the father's own scope and that of its result qualify, compared by pointer.
  if (scope == QORMfGNServices::GetScope(father, nullptr, 0) ||
      (resultOut && scope == QORMfGNServices::GetScope(resultOut, nullptr, 0)))
    colorScope = 1;
  return 0;
}

int QORMfBRep::SetCacheSelectorAndScope(QORReportSelect* selector, QORBrpScope* scope) {
  if (!selector || !scope) return 0;
  if (CarriedBy(As<QORIProperty>(this)) != Carried::None) {
    // A colour feature keeps only the selector of its father's result.
    const auto self = As<QORISpecObject>(this);
    const QORISpecObject_var father = self ? self->GetFather() : QORISpecObject_var();
    const QORISpecObject_var resultOut =
        father ? QORMfProceduralServices::GetFeatResultOut(father, 0) : QORISpecObject_var();
    // Stricter than IsColorFeatureScope: the father's own scope is refused. The answer 0 tells the
    // caller that nothing was kept.
    if (!resultOut || scope != QORMfGNServices::GetScope(resultOut, nullptr, 0)) return 0;
  }
  SetCacheSelector(selector);
  SetCacheScope(scope);
  return 1;
}

// ---- Dump ---------------------------------------------------------------------------------------------------

void QORMfBRep::DumpColorProperties() {
  QORMfTrace& trace = QORMfTrace::trace;
  const auto properties = As<QORIProperty>(this);
  const Carried carried = CarriedBy(properties);
  if (carried == Carried::Color) {
    trace << "BRep ftr for Color - dump of its properties : " << QORMfTraceManip::endl;
    const auto self = As<QORISpecObject>(this);
    const QORISpecObject_var father = self ? self->GetFather() : QORISpecObject_var();
    const QORISpecObject_var resultOut =
        father ? QORMfProceduralServices::GetFeatResultOut(father, 0) : QORISpecObject_var();
    if (resultOut) {
      for (const QORBaseUnknown_var& access : GetBRep(resultOut)) {
        const auto visible = As<QORIVisProperties>(access);
        QORVisPropertiesValues values;
        // Only S_OK counts as a colour found; any other code moves on to the next access. The
        // first colour ends the dump, so the warning below means that there was no result or no
        // coloured access.
        if (!visible || visible->GetPropertiesAtt(values, QORVPColor, QORVPMesh) != S_OK) continue;
        unsigned int red = 0, green = 0, blue = 0;
        values.GetColor(red, green, blue);
        trace << "   R : " << static_cast<int>(red) << " G : " << static_cast<int>(green)
              << " B : " << static_cast<int>(blue) << QORMfTraceManip::endl;
        return;
      }
    }
    trace << "*** Warning *** internal problem !" << QORMfTraceManip::endl;
    return;
  }
  if (carried != Carried::Attributes) return;
  trace << "BRep ftr for Attributes - dump of its properties : " << QORMfTraceManip::endl;
  const auto access = As<QORISpecAttrAccess>(this);
  const QORISpecAttrKey_var key = AttributeKeyOf(access, kAttributesList);
  std::vector<QORUnicodeString> names;
  QORListValQORBaseUnknown_var parameters;
  if (key)
    for (const QORUnicodeString& name : access->GetListOfStrings(key)) {
      bool known = false;
      // Repeated names are written once, at their first place: A, B, A gives two entries.
      for (const QORUnicodeString& seen : names) known = known || seen == name;
      if (known) continue;
      // The attribute services store the values alone: the parameter of a value is made when first asked.
      const QORIKnqParm_var parameter = QORKnq_GetParm(access, name.ConvertToChar().c_str(), 1);
      if (!parameter) {
        // One missing parameter makes both lists unusable.
        names.clear();
        parameters.RemoveAll();
        break;
      }
      names.push_back(name);
      parameters.Append(parameter);
    }
  // Covers three cases: no attribute key, an empty list of names, and the emptying after a missing
  // parameter.
  if (names.empty()) {
    trace << "*** Warning *** no attribut found !" << QORMfTraceManip::endl;
    return;
  }
  if (static_cast<int>(names.size()) != parameters.Size()) {
    trace << "*** Warning *** internal problem !" << QORMfTraceManip::endl;
    return;
  }
  for (int index = 1; index <= parameters.Size(); ++index) {
    const std::string title = "   " + std::to_string(index) + " ";
    QORZvrBrepDump::DumpKNQ(title.c_str(), parameters[index]);
  }
}
