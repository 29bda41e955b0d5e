#pragma once
// Services on several spec levels at once: the initial level of a selector (where the selected element was
// first created), the common absorbing level of several levels, their equivalence for absorption, and the
// sorting of levels and of naming scopes. The levels that a pointer list gives belong to its caller.

#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORReportSelect.h"
#include "Kivaform/QORZvrBrepMAccess/QORZvrSpecLevelFull.h"

/// The two switches of the services, read from the environment on first use.
class QORZvrSpecLevelFullFLAGS {
 public:
  QORZvrSpecLevelFullFLAGS() = delete;
  /// How the common absorbing level is found: 3 (default) from the scopes alone; 0 from the features alone;
  /// 1 and 2 from the scopes, with breadcrumbs when the features give another. The variable's text is read
  /// with "%d" at every call.
  static int ZVR_COMMON_ABSORBING_SPECLEVELFULL_LEVEL();
  /// 1 when the variable's text holds "1": level sorts answer E_NOTIMPL.
  static int ZVR_QUICKSORT_SPECLEVELFULL_MODE();
};

class QORZvrSpecLevelFullServices {
 public:
  QORZvrSpecLevelFullServices() = delete;

  /// True when a is b, or a's master, a's result-out or their masters are b's (not symmetric).
  static bool AreSpecLevelsEquivalentForAbsorption(QORZvrSpecLevel& a, QORZvrSpecLevel& b);
  /// Deletes every level and empties the list; a null level stops it with E_FAIL.
  static HRESULT DeleteListPtrSpecLevelElems(QORListOwnQORZvrSpecLevelFull& levels);
  /// The level that absorbs every level of the list.
  static HRESULT GetCommonAbsorbingSpecLevel(QORListPtrQORZvrSpecLevelFull& levels, QORZvrSpecLevel& common);
  /// New levels of the features that created the selected element, by groups.
  static HRESULT GetCreatingSpecLevelsFromSelector(QORReportSelect* selector, const QORBaseUnknown_var& context,
                                                   QORListOwnQORZvrSpecLevelFull& levels, QORRawCollint& groupEnds);
  /// The level at which the selected element was first created.
  static HRESULT GetInitialSpecLevelFromSelector(QORReportSelect* selector, const QORBaseUnknown_var& context,
                                                 QORZvrSpecLevel& initial);
  /// Copies the levels into `out` in procedural order: ascending for modes 0 and 10, descending for any other
  /// mode; below mode 10 a level listed twice is kept once.
  static HRESULT QuickSortSpecLevelFull(QORListPtrQORZvrSpecLevelFull& in, QORListPtrQORZvrSpecLevelFull& out,
                                        int& count, int mode);

 private:
  static HRESULT GetCommonAbsorbingScope(QORListPtrQORBrpScope& scopes, QORBrpScope*& common);
  static HRESULT QuickSortScopes(QORListPtrQORBrpScope& scopes, QORListPtrQORBrpScope& sorted, int& count, int mode);
  static HRESULT QuickSortScopes(QORListPtrQORBrpScope& scopes, int mode);
};
