#pragma once
// Absorption: in an ordered body a modifying feature takes an earlier feature's shape as its input and
// replaces it; the later feature absorbs the earlier one.

#include "Host/Modeler/Structure/QORIInputDescription.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

class QORZvrVirtualPositioning;

/// Which features around a limiting feature a limited walk takes; 0 or no limit takes every feature.
using QORZviLimitingPosition = int;
enum : QORZviLimitingPosition {
  /// The limit itself, where the walk stops.
  QORZviLimitTakesLimit = 1,
  /// What the walk meets before reaching the limit.
  QORZviLimitTakesNearSide = 2,
  /// The first feature beyond the limit, where the walk stops.
  QORZviLimitTakesFirstBeyond = 4,
};

/// Which way an absorption chain is followed.
using QORZviAbsorptionPropagation = int;
enum : QORZviAbsorptionPropagation {
  QORZviPropagateMainInputs = 1,
  QORZviPropagateAbsorbed = 2,
  QORZviPropagateAbsorbings = 4,
};

/// Static services on the absorption relation. Each takes an optional virtual positioning, under which
/// federators and positions are those of the planned moves and nothing is cached; without one, answers go
/// through the ordering cache while it is on. Lists are appended to.
class QORZvrAbsorptionServices {
 public:
  QORZvrAbsorptionServices() = delete;

  /// The features the feature absorbs; S_OK when one or more, S_FALSE when none.
  static HRESULT GetAbsorbed(const QORBaseUnknown_var& feature, QORListValQORBaseUnknown_var& absorbed,
                             const QORZvrVirtualPositioning* positioning = nullptr);
  /// The first absorbed feature; S_FALSE with an empty handle when none.
  static HRESULT GetMainInput(const QORBaseUnknown_var& feature, QORBaseUnknown_var& input,
                              const QORZvrVirtualPositioning* positioning = nullptr);
  /// S_OK when the feature is a modification that absorbs a feature.
  static HRESULT IsAbsorbing(const QORBaseUnknown_var& feature, const QORZvrVirtualPositioning* positioning = nullptr);
  /// The features that absorb this one and lie in `root` (anywhere when empty); S_OK when one or more.
  static HRESULT GetAbsorbings(const QORBaseUnknown_var& feature, const QORBaseUnknown_var& root,
                               QORListValQORBaseUnknown_var& absorbings, unsigned char mainInputOnly = 0,
                               const QORZvrVirtualPositioning* positioning = nullptr);
  /// The one feature that absorbs this one: S_OK, S_FALSE when none, E_FAIL when two ordinary features do.
  static HRESULT GetAbsorbing(const QORBaseUnknown_var& feature, QORBaseUnknown_var& absorbing,
                              unsigned char mainInputOnly = 0, const QORZvrVirtualPositioning* positioning = nullptr);
  /// The absorbings and, level by level, theirs; a level that meets `stop` ends there. E_FAIL on a cycle.
  static HRESULT GetFullAbsorbings(const QORBaseUnknown_var& feature, const QORBaseUnknown_var& root,
                                   QORListValQORBaseUnknown_var& absorbings,
                                   const QORListValQORBaseUnknown_var* stop = nullptr, unsigned char mainInputOnly = 0,
                                   const QORZvrVirtualPositioning* positioning = nullptr);
  /// The end of the absorbing chain within the limit.
  static HRESULT GetLastAbsorbing(const QORBaseUnknown_var& feature, QORBaseUnknown_var& last,
                                  const QORBaseUnknown_var& limit = QORBaseUnknown_var(),
                                  QORZviLimitingPosition mask = 0,
                                  const QORZvrVirtualPositioning* positioning = nullptr);
  /// The start of the main-input chain within the limit.
  static HRESULT GetInitialMainInput(const QORBaseUnknown_var& feature, QORBaseUnknown_var& initial,
                                     const QORBaseUnknown_var& limit = QORBaseUnknown_var(),
                                     QORZviLimitingPosition mask = 0,
                                     const QORZvrVirtualPositioning* positioning = nullptr);
  /// The first features of every absorbed chain within the limit.
  static HRESULT GetInitialAbsorbed(const QORBaseUnknown_var& feature, QORListValQORBaseUnknown_var& initial,
                                    const QORBaseUnknown_var& limit = QORBaseUnknown_var(),
                                    QORZviLimitingPosition mask = 0,
                                    const QORZvrVirtualPositioning* positioning = nullptr);
  /// The chain through the feature in the directions of `mask`, with the side branches of its absorbings
  /// when asked, sorted by position and cut to the limits.
  static HRESULT GetAbsorptionChain(const QORBaseUnknown_var& feature, QORZviAbsorptionPropagation mask,
                                    unsigned char sideBranches, QORListValQORBaseUnknown_var& chain,
                                    const QORBaseUnknown_var& lower = QORBaseUnknown_var(),
                                    const QORBaseUnknown_var& upper = QORBaseUnknown_var(),
                                    const QORZvrVirtualPositioning* positioning = nullptr);
  /// S_OK, with that absorbing, when an absorbing of the feature lies before the reference (or is it, when
  /// inclusive).
  static HRESULT IsAbsorbedBefore(const QORBaseUnknown_var& feature, const QORBaseUnknown_var& reference,
                                  unsigned char inclusive, QORBaseUnknown_var* absorbing = nullptr,
                                  const QORZvrVirtualPositioning* positioning = nullptr);

 private:
  /// The description that speaks for the feature, and the object that carries it.
  static HRESULT GetFinalInputDescription(const QORBaseUnknown_var& feature, QORIInputDescription_var& description,
                                          QORBaseUnknown_var& carrier);
  /// S_OK when the final description, or failing that the result-out feature's, declares a modification.
  static HRESULT GetModificationTypeFinalInputDescription(const QORBaseUnknown_var& feature,
                                                          QORIInputDescription_var& description,
                                                          QORBaseUnknown_var& carrier);
  /// The ordered container within which absorption is looked for; empty when none.
  static QORBaseUnknown_var GetAbsorptionRoot(const QORBaseUnknown_var& feature,
                                              const QORZvrVirtualPositioning* positioning);
  static HRESULT ComparePosition(const QORBaseUnknown_var& first, const QORBaseUnknown_var& second, int& order,
                                 const QORZvrVirtualPositioning* positioning);
  static HRESULT GatherAbsorbings(const QORBaseUnknown_var& feature, const QORBaseUnknown_var& root,
                                  QORListValQORBaseUnknown_var& absorbings, unsigned char mainInputOnly,
                                  const QORZvrVirtualPositioning* rootPositioning);
  /// The steps of the absorption chain: forward through the absorbings, back through the absorbed
  /// features of the work list, and the cut to the limits.
  static HRESULT FollowAbsorbings(const QORBaseUnknown_var& feature, unsigned char sideBranches,
                                  QORListValQORBaseUnknown_var& chain, QORListValQORBaseUnknown_var& work,
                                  const QORZvrVirtualPositioning* positioning);
  static HRESULT FollowAbsorbed(QORZviAbsorptionPropagation mask, QORListValQORBaseUnknown_var& chain,
                                QORListValQORBaseUnknown_var& work, const QORZvrVirtualPositioning* positioning);
  static HRESULT CutToLimits(QORListValQORBaseUnknown_var& chain, const QORBaseUnknown_var& lower,
                             const QORBaseUnknown_var& upper, const QORZvrVirtualPositioning* positioning);
  static HRESULT GatherFullAbsorbings(const QORBaseUnknown_var& feature, const QORBaseUnknown_var& root,
                                      QORListValQORBaseUnknown_var& absorbings,
                                      const QORListValQORBaseUnknown_var* stop, unsigned char mainInputOnly,
                                      const QORZvrVirtualPositioning* positioning,
                                      QORListValQORBaseUnknown_var& visiting);
};
