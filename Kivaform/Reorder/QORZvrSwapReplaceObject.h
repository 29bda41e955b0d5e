#pragma once
// The swap of a feature of a body with a feature that stands alone in another body.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Visualization/QORPathElement.h"

/// Moves the replacing feature just after the replaced one, turns every pointing to the replaced feature to
/// the replacing one, and moves the replaced feature into the body the replacing one came from. Unless told
/// otherwise it first checks that both results have the same faces, so that the B-rep features on the old
/// result can be re-pointed by geometry. Both features are the fathers of their paths' leaves.
class QORZvrSwapReplaceObject {
 public:
  enum Option : int {
    /// The faces of the two results are not compared.
    SkipGeomRerouteCompliance = 0,
  };

  QORZvrSwapReplaceObject() = default;
  QORZvrSwapReplaceObject(const QORZvrSwapReplaceObject&) = delete;
  QORZvrSwapReplaceObject& operator=(const QORZvrSwapReplaceObject&) = delete;
  virtual ~QORZvrSwapReplaceObject();

  /// The paths are not owned: they must outlive the swap.
  HRESULT SetSwapReplacedPath(QORPathElement* path);
  HRESULT SetSwapReplacingPath(QORPathElement* path);
  HRESULT SetOption(Option option);
  HRESULT UnsetOption(Option option);
  HRESULT IsOptionSet(Option option, unsigned char& set) const;

  /// S_OK (or the last move's 1) when swapped, E_FAIL otherwise; a failure leaves a breadcrumb whose code
  /// tells the step. Moves already done are not undone here.
  HRESULT SwapReplace();

 private:
  static constexpr int kEmpty = 1;

  HRESULT CheckGeomRerouteCompliance(const QORISpecObject_var& replaced, const QORISpecObject_var& replacing);
  HRESULT GetToolReplacing(const QORISpecObject_var& replacing, QORISpecObject_var& tool);
  HRESULT DoReorder(const QORISpecObject_var& feature, const QORISpecObject_var& target, int position);
  HRESULT DoReplace(const QORISpecObject_var& replaced, const QORISpecObject_var& replacing);
  HRESULT Swap();

  // One entry: a second option would need a second entry, and the table must not be overrun.
  int options_[1] = {kEmpty};
  QORPathElement* replacedPath_ = nullptr;
  QORPathElement* replacingPath_ = nullptr;
};
