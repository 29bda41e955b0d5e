#pragma once
// The public featurization: a B-rep access, or a B-rep feature, becomes a persistent B-rep feature of the
// part.

#include <cstdint>

#include "Host/Modeler/BRepFeatures/QORIZviUseMfBRep.h"
#include "Host/Runtime/QORBaseUnknown.h"

/// Kinds of featurization: 0 relimited, any other value functional; 2 chooses by the limitation type of
/// the element.
inline constexpr int ZviRelimitedFeaturization = 0;
inline constexpr int ZviFunctionalFeaturization = 1;
inline constexpr int ZviAutomaticFeaturization = 2;

/// Every operation hands the new B-rep feature back in its first argument. The mode is the featurize mode
/// word. Declaration order is the interface order.
class QORIZviUseFeaturize : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviUseFeaturize);

 public:
  /// A relimited feature on the context.
  virtual HRESULT Featurize(QORIZviUseMfBRep_var& feature, std::uint32_t mode, const QORBaseUnknown_var& context) = 0;
  virtual HRESULT Featurize(QORIZviUseMfBRep_var& feature, const QORBaseUnknown_var& context) = 0;
  virtual HRESULT Featurize(QORIZviUseMfBRep_var& feature, std::uint32_t mode, int kind) = 0;
  virtual HRESULT Featurize(QORIZviUseMfBRep_var& feature, int kind) = 0;
};
using QORIZviUseFeaturize_var = QORHandle<QORIZviUseFeaturize>;
