#pragma once
// The see-body container of a document ("QORSeeBodyCont"): the kernel bodies that a light view of the
// document shows, by persistent tag, in lists classified by where the part shows them, and an iterator that
// hands the listed objects out.

#include <cstdint>
#include <memory>
#include <vector>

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

/// Reads the colours recorded per cell with the bodies of the container: the bodies one by one, then, for a
/// body's tag, its cells' tags and their 8-byte colour records, whose second 32-bit word packs red (bits 24
/// to 31), green, blue and opacity (bits 0 to 7).
class QORVisuBodyColorReader {
 public:
  virtual ~QORVisuBodyColorReader() = default;
  /// The tags of the bodies recorded.
  virtual const QORRawCollQORULONG32& GetBodyTags() const = 0;
  virtual HRESULT Begin() = 0;
  /// The first and the next recorded body; null after the last.
  virtual QORGeometry_var FirstBody() = 0;
  virtual QORGeometry_var NextBody() = 0;
  /// The cells recorded with the body of the tag, in step with their colour records.
  virtual HRESULT QueryBody(std::int32_t tag, std::vector<std::int32_t>& cellTags,
                            std::vector<std::uint64_t>& records) = 0;
  virtual HRESULT End() = 0;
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
  /// A new reader over the colours recorded with all the container's entries; the caller owns it.
  virtual HRESULT GetColorReader(std::unique_ptr<QORVisuBodyColorReader>& reader) = 0;
  virtual HRESULT SetModified(const std::uint8_t& modified) = 0;
  virtual HRESULT GetModified(std::uint8_t& modified) = 0;
};
using QORIVisuBodyContainer_var = QORHandle<QORIVisuBodyContainer>;
