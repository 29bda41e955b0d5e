#pragma once
// The see-body container of a document ("QORSeeBodyCont"): the kernel bodies that a light view of the
// document shows, by persistent tag, in lists classified by where the part shows them, and an iterator that
// hands the listed objects out.

#include <cstdint>
#include <memory>

#include "Host/Kernel/QORGeometry.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Visualization/QORIZviExportVisProperties.h"

using QORRawCollQORULONG32 = QORList<std::uint32_t>;

/// Hands out the kernel objects of a selection of the container's tags, one by one, and answers their
/// graphic attributes through the document's exported visual properties.
class QORVisuBodyIteratorBase {
 public:
  virtual ~QORVisuBodyIteratorBase() = default;
  /// The next object, stamped with the colour, layer and feature number the part gives it; null after the
  /// last one, or when its tag finds nothing.
  virtual QORGeometry_var Next() = 0;
  /// The next object as it is.
  virtual QORGeometry_var NextObject() = 0;
  virtual const QORRawCollint& GetTags() const = 0;
  virtual HRESULT InitVisProperties() = 0;
  virtual HRESULT ResetVisProperties() = 0;
  virtual HRESULT GetObjectGraphicAttributes(QORGeometry* object, std::uint32_t& layer,
                                             QORGraphicAttributeSet& attributes, int& hidden, QOR3DRep*& found,
                                             QOR3DRep*& feature) = 0;
  virtual HRESULT GetTagGraphicAttributes(std::uint32_t tag, std::uint32_t& layer, QORGraphicAttributeSet& attributes,
                                          int& hidden, QOR3DRep*& found, QOR3DRep*& feature) = 0;
  /// `unused` is kept for the callers that pass it.
  virtual HRESULT GetTagSceneGraphAttributes(std::uint32_t tag, int unused, int& hidden, QOR3DRep*& found,
                                             QOR3DRep*& feature) = 0;
};

class QORIVisuBodyContainer : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIVisuBodyContainer);

 public:
  /// An iterator over the lists the mode selects; E_FAIL for an unknown mode.
  virtual HRESULT GetIterator(std::unique_ptr<QORVisuBodyIteratorBase>& iterator, int mode) = 0;
  virtual HRESULT GetIterator(std::unique_ptr<QORVisuBodyIteratorBase>& iterator) = 0;
  /// Rebuilds the lists from the part (mode 1 also the in-work lists) and clears the modified flag.
  virtual HRESULT Refresh(int mode) = 0;
  /// The tags of the bodies shown; with mode 1 those of the in-work state too.
  virtual HRESULT GetTags(QORRawCollQORULONG32& tags, int mode) = 0;
  /// The same, appended to `tags` as ints.
  virtual HRESULT GetTags(QORRawCollint& tags, int mode) = 0;
  virtual HRESULT SetModified(const std::uint8_t& modified) = 0;
  virtual HRESULT GetModified(std::uint8_t& modified) = 0;
};
using QORIVisuBodyContainer_var = QORHandle<QORIVisuBodyContainer>;
