#pragma once
// What the parts of the relations analysis share: implementation objects, tables keyed by them, the father
// walk, the qualifying aggregation links and the guarded structure-analysis queries.

#include "Host/Features/QORISpecObject.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Modeler/Structure/QORIStructureAnalyse.h"
#include "Host/Runtime/QORAnswerer.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORSysSimpleHashTable.h"

namespace QORMcoRelations {

/// The root interface name, which the analysis passes so that no object is filtered out.
inline constexpr const char* kEveryObject = "QORBaseUnknown";
inline constexpr int kLargeTable = 5000;
inline constexpr int kTable = 1000;

/// 1 when the object's implementation is of that late type.
bool IsOfLateType(const QORBaseUnknown* object, const char* lateType);
/// 1 when the spec object is not up to date.
bool IsNotUpToDate(const QORISpecObject_var& object);

/// A table of implementation pointers, hashed and compared by address.
QORSysSimpleHashTable MakeTable(int size);
bool InTable(const QORSysSimpleHashTable& table, const QORBaseUnknown* object);
/// Inserts the object's implementation; 1 when it was not there yet.
int InsertInto(QORSysSimpleHashTable& table, const QORBaseUnknown* object);
/// Appends a handle on every entry of the table, in its enumeration order.
void AppendTable(const QORSysSimpleHashTable& table, QORListValQORBaseUnknown_var& list);

/// Removes from `list` every entry equal to one of `others`.
void RemoveEvery(QORListValQORBaseUnknown_var& list, const QORListValQORBaseUnknown_var& others);

/// A navigation child that the collection of `element` follows: a geometrical element, a sketch, a
/// functional specification, an output manager or a federator, aggregated below the element (or any such
/// child of an output manager).
bool FollowsAggregation(const QORBaseUnknown_var& child, const QORBaseUnknown_var& element);
/// The navigation children of an object, none when it cannot be navigated.
QORListValQORBaseUnknown_var NavigationChildren(const QORBaseUnknown* object);

/// The outer "Add" feature of which `element` is the inserted added volume's input, or empty.
QORBaseUnknown_var InsertedAddedVolume(const QORBaseUnknown_var& element);

using StructureQuery = void (QORIStructureAnalyse::*)(const char*, QORListValQORBaseUnknown_var&);
/// Runs one query of the object's structure analysis into `found`: E_FAIL without analysis or when the
/// query raised a host error (dropped; `found` keeps what came before it). Other exceptions pass on.
HRESULT AskStructure(const QORBaseUnknown* object, StructureQuery query, const char* interfaceName,
                     QORListValQORBaseUnknown_var& found);

}  // namespace QORMcoRelations
