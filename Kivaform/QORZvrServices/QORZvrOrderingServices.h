#pragma once
// The order of the features of a part.

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORList.h"
#include "Kivaform/QORZvrServices/QORZvrVirtualPositioning.h"

/// Static services on the order of features: which of two comes first, sorting, consecutive blocks, the
/// place of features against a group, and the checks of the ordering rules. Positions are compared only
/// within one ordered root (`QORZvrSetServices::GetOrderedRoot`).
class QORZvrOrderingServices {
 public:
  QORZvrOrderingServices() = delete;

  /// The memory of ordered roots, positions and absorptions: on, and off with everything dropped. Callers
  /// that change the feature tree keep it off around the change. S_OK in every case.
  static HRESULT ActivateCache();
  static HRESULT DeactivateCache();

  /// S_OK with `order` -1 when `first` comes before `second`, +1 after, 0 when they are one object or one
  /// holds the other; then `holds` is 1 when `first` is or holds `second`. S_FALSE, `order` untouched,
  /// when they share no ordered root or one has no position under it. A B-rep access stands for the
  /// master feature that its feature decodes it into; a registered failure when there is none.
  static HRESULT ComparePosition(const QORBaseUnknown_var& first, const QORBaseUnknown_var& second, int& order,
                                 unsigned char* holds = nullptr);
  /// Sorts the list in place by position; S_FALSE, list unchanged, when its objects do not all share one
  /// ordered root.
  static HRESULT Sort(QORListValQORBaseUnknown_var& objects);
  /// Appends the objects to `sorted`, grouped by ordered root in the order of the roots in the part, each
  /// group sorted.
  static HRESULT SortAll(const QORListValQORBaseUnknown_var& objects, QORListValQORBaseUnknown_var& sorted);
  /// Fills `ordered` (emptied first) with the objects in position order when they are consecutive children
  /// of one father under `root`: 1 when the input was out of that order, 0 when it was in it, E_FAIL when
  /// not consecutive, E_INVALIDARG without root or objects.
  static HRESULT CheckConsecutivity(const QORBaseUnknown_var& root, const QORListValQORBaseUnknown_var& objects,
                                    QORListValQORBaseUnknown_var& ordered);
  /// Places each feature against the span of the group: inside, before or after it, in the order of `mode`
  /// (0 all inside, 1 positions across ordered roots, 2 naming scopes, 3 procedural order).
  static HRESULT CategorizeFeaturesVersusGroup(int mode, const QORListValQORBaseUnknown_var& group,
                                               const QORListValQORBaseUnknown_var& features,
                                               QORListValQORBaseUnknown_var* inside,
                                               QORListValQORBaseUnknown_var* before,
                                               QORListValQORBaseUnknown_var* after);
  /// Empties the list, then lists the geometrical elements of the container, and its B-rep features when
  /// `filter` is 1: `sortMode` 0 in container order, 1 in procedural order, 2 in the order of the naming
  /// graph.
  static HRESULT GetAllFeaturesInteresting(const QORIContainer_var& container, QORListValQORISpecObject_var& features,
                                           int filter, int sortMode);
  /// S_OK when the object lies between the limits that are given (a limit itself counts when included),
  /// S_FALSE outside.
  static HRESULT IsInsideLimits(const QORBaseUnknown_var& object, const QORBaseUnknown_var& low,
                                unsigned char lowIncluded, const QORBaseUnknown_var& high, unsigned char highIncluded);

  /// The ordering rules: S_OK when none is broken, S_FALSE with a message for each broken rule.
  static HRESULT CheckMove(const QORBaseUnknown_var& object, const QORBaseUnknown_var& target,
                           QORZviRelativePosition position, unsigned char checkAggregation,
                           QORListValQORUnicodeString* messages);
  static HRESULT CheckBlockMove(const QORListValQORBaseUnknown_var& objects, const QORBaseUnknown_var& target,
                                QORZviRelativePosition position, unsigned char checkAggregation,
                                QORListValQORUnicodeString* messages);
  static HRESULT CheckReplace(const QORBaseUnknown_var& replaced, const QORBaseUnknown_var& replacing,
                              unsigned char checkAggregation, QORListValQORUnicodeString* messages);
  static HRESULT CheckLink(const QORBaseUnknown_var& pointing, const QORBaseUnknown_var& pointed,
                           const char* attributeName, QORListValQORUnicodeString* messages);
  static HRESULT CheckValidity(const QORBaseUnknown_var& object, unsigned char stopAtFirst,
                               QORListValQORUnicodeString* messages);

 private:
  static HRESULT _ComparePosition(const QORBaseUnknown_var& first, const QORBaseUnknown_var& second, int& order,
                                  unsigned char* holds);
  /// The sort order of two objects: a holder before what it holds, what cannot be compared after. Not a
  /// strict order, so the sort is one that tolerates it.
  static int PFCompare(const QORBaseUnknown_var& first, const QORBaseUnknown_var& second);
};
