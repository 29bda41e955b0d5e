#pragma once
// Order and chains inside one ordered root set (a body or an ordered geometrical set): the working list of
// its features in tree order, the input relations between them (main input, modified features, and the
// features that take a feature as main input or modify it), searches along those chains that stop at a
// place in the list, and the move of a feature after a target that keeps the chains whole.

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

/// Static services on the working list of an ordered root set. Positions are the 1-based indexes of the
/// list, 0 for an object outside it; a relation counts a feature only when it lies in the list unless said
/// otherwise. Output lists are appended to, never cleared, and output handles are set only on a find.
class QORHBNavigServices {
 public:
  QORHBNavigServices() = delete;

  /// How a container stands to its content in the working list.
  enum Expansion : int { ContainerAfterContent = 1, ContainerBeforeContent = 2 };
  /// How a search stops at its limit.
  enum LimitMode : int { AtOrBeforeLimit = 0, BeforeLimit = 1 };

  // The working list and the input relations.

  // QORHBNavigServices.cpp: the working list of an ordered root set and the input relations between its features.
  /// Appends the features under `object` that lie in its root set, in tree order, expanded by `mode`;
  /// sketches not aggregated by `object` go to `excluded` instead when `object` is in `exclusion`. S_OK
  /// when `out` is not empty at the end.
  static HRESULT ExpandListOfChildren(QORBaseUnknown_var object, QORListValQORISpecObject_var& out, const int& mode,
                                      const QORListValQORBaseUnknown_var* exclusion = nullptr,
                                      QORListValQORBaseUnknown_var* excluded = nullptr);
  /// Moves the element at `from` so that it ends at `to`; E_FAIL for a position outside the list.
  static HRESULT ChangePositions(QORListValQORBaseUnknown_var& list, int from, int to);
  /// The main input of a modification, when it lies in the list; null otherwise.
  static QORBaseUnknown_var GetMainInput(const QORListValQORBaseUnknown_var& list, const QORBaseUnknown_var& feature);
  /// The whole chain of main inputs below the feature; E_FAIL when it has none.
  static HRESULT GetAllMainInputs(const QORListValQORBaseUnknown_var& list, const QORBaseUnknown_var& feature,
                                  QORListValQORBaseUnknown_var& out);
  /// The features a modification modifies that lie in the list; E_INVALIDARG for a null feature.
  static HRESULT GetModified(const QORListValQORBaseUnknown_var& list, const QORBaseUnknown_var& feature,
                             QORListValQORBaseUnknown_var& out);
  /// The modified features and theirs, depth first; the result of the first level.
  static HRESULT GetAllModified(const QORListValQORBaseUnknown_var& list, const QORBaseUnknown_var& feature,
                                QORListValQORBaseUnknown_var& out);
  /// The modified features other than the raw main input.
  static HRESULT GetSecondaryModified(const QORListValQORBaseUnknown_var& list, const QORBaseUnknown_var& feature,
                                      QORListValQORBaseUnknown_var& out);
  /// The direct parents in the list other than the main input.
  static HRESULT GetSecondaryParents(const QORListValQORBaseUnknown_var& list, const QORBaseUnknown_var& feature,
                                     QORListValQORBaseUnknown_var& out);
  /// The modifications of the list that take the feature as raw main input, and the added volumes that
  /// take it in when the insert-add-modifier level is on.
  static QORListValQORBaseUnknown_var GetInverseMainInput(const QORListValQORBaseUnknown_var& list,
                                                          const QORBaseUnknown_var& feature);
  /// Every feature of the list above the feature along raw main inputs, depth first; always S_OK.
  static HRESULT GetAllInverseMainInput(const QORListValQORBaseUnknown_var& list, const QORBaseUnknown_var& feature,
                                        QORListValQORBaseUnknown_var& out);
  /// The first feature that modifies the feature; `out` is reset first.
  static HRESULT GetInverseModifying(const QORListValQORBaseUnknown_var& list, const QORBaseUnknown_var& feature,
                                     QORBaseUnknown_var& out);
  /// Every feature above the feature along modifications, depth first.
  static HRESULT GetInverseModifyingAll(const QORListValQORBaseUnknown_var& list, const QORBaseUnknown_var& feature,
                                        QORListValQORBaseUnknown_var& out);
  /// The first feature that modifies `first` and lies on the chain of main inputs below `second`.
  static HRESULT GetJunction(const QORListValQORBaseUnknown_var& list, const QORBaseUnknown_var& first,
                             const QORBaseUnknown_var& second, QORBaseUnknown_var& out);

  // Searches that stop at a place in the list.

  // QORHBNavigServicesSearch.cpp: searches along the chains of a working list that stop at a place in the list.
  static HRESULT FindNextMainInput(const QORListValQORBaseUnknown_var& list, const QORBaseUnknown_var& feature,
                                   int start, QORBaseUnknown_var& out);
  static HRESULT FindNextMainInputUntil(const QORListValQORBaseUnknown_var& list, const QORBaseUnknown_var& feature,
                                        int limit, QORBaseUnknown_var& out, int mode);
  static HRESULT FindNextModifying(const QORListValQORBaseUnknown_var& list, const QORBaseUnknown_var& feature,
                                   int index, QORBaseUnknown_var& out);
  static HRESULT FindNextModifyingUntil(const QORListValQORBaseUnknown_var& list, const QORBaseUnknown_var& feature,
                                        int limit, QORBaseUnknown_var& out, int mode);
  /// The first main input below the feature that lies before `limit`; 1 with the first one outside the
  /// list when the chain leaves it.
  static HRESULT FindPreviousMainInput(const QORListValQORBaseUnknown_var& list, const QORBaseUnknown_var& feature,
                                       int limit, QORBaseUnknown_var& out);
  /// The element of the feature's chain of main inputs at `limit`, or the last one after it.
  static HRESULT FindPreviousMainInputUntil(const QORListValQORBaseUnknown_var& list, const QORBaseUnknown_var& feature,
                                            int limit, QORBaseUnknown_var& out);
  /// The first list of modified features, down the chain, that lies wholly before `limit`. `unused` is
  /// neither read nor written.
  static HRESULT FindPreviousModified(const QORListValQORBaseUnknown_var& list, const QORBaseUnknown_var& feature,
                                      int limit, QORListValQORBaseUnknown_var& out, QORBaseUnknown_var& unused);
  /// The first modification from `start` on that is a direct parent of the feature.
  static HRESULT FindNextModificationFeatureRelatedTo(const QORListValQORBaseUnknown_var& list, int start,
                                                      const QORBaseUnknown_var& feature, QORBaseUnknown_var& out);

  // Change of aggregation, move check and move.

  // QORHBNavigServicesAggregation.cpp: the change of aggregation.
  /// Puts the feature just after the target in the target's father, re-linking the plugs of the solids it
  /// leaves and joins. 1 when it already stands there, E_INVALIDARG for a null argument or a part as target.
  static HRESULT ChangeAggregation(const QORISpecObject_var& feature, const QORISpecObject_var& target, int* modified);

  // QORHBNavigServicesCheck.cpp: the check made before a feature moves after a target.
  /// S_OK when the feature may go just after the target, 1 when it already stands there, E_FAIL when it may
  /// not; some refusals put a text for the user in `message`.
  static HRESULT CanMoveAfter(const QORISpecObject_var& feature, const QORISpecObject_var& target,
                              QORUnicodeString& message);
  static HRESULT CanMoveAfter(const QORISpecObject_var& feature, const QORISpecObject_var& target);
  /// The refusal of a move of `first` after `second`: the display name of `first`, the catalog's text, then
  /// the display name of `second`; a name missing is left out.
  static QORUnicodeString MessageImpossibleAfter(const QORBaseUnknown_var& first, const QORBaseUnknown_var& second);

  // QORHBNavigServicesMove.cpp: the move of a feature after a target in one ordered root set.
  /// Moves the feature just after the target and re-plugs the chains of main inputs around both places:
  /// 0, 1 when a replace did not complete, or a failure.
  static HRESULT MoveAfter(const QORISpecObject_var& feature, const QORISpecObject_var& target);

  // Public replace and the dependant-spec flag.

  // QORHBNavigServicesReplace.cpp: the replace of a feature by another, and the dependant-spec flag.
  /// Replaces `old` by `replacing` in its users through the public replace operation; the run's status.
  /// `modified` is neither read nor written.
  static HRESULT ReplaceFeatByFeat(const QORBaseUnknown_var& old, const QORBaseUnknown_var& replacing, int* modified);
  /// As `ReplaceFeatByFeat`, in the pointings of `restricting` only.
  static HRESULT RestrictedReplaceFeatByFeat(const QORBaseUnknown_var& old, const QORBaseUnknown_var& replacing,
                                             const QORBaseUnknown_var& restricting, int* modified);
  /// Bits 24 to 27 of the feature's "VisuGraph"; 0 when it cannot be read.
  static int IsWFSDependantSpec(QORISpecAttrAccess_var access);
  /// Sets those bits to 1 or 0 and asks the feature and its father to redraw; always S_OK.
  static HRESULT SetWFSDependantSpec(QORISpecAttrAccess_var access, int flag);
};
