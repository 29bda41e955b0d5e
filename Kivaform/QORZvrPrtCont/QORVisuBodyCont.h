#pragma once
// The visu-body container of a part document: the kernel bodies that a light view of the part shows, by
// persistent tag, filled from the part's exported visualization on request and kept in the document as one
// stream of 32-bit words.

#include <cstdint>

#include "Host/Documents/QORIProjectFlag.h"
#include "Host/Documents/QORIStream.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORIVisuBodyContainer.h"
#include "Host/Visualization/QORRep.h"

/// The extension of the container's late type: it keeps the lists and the modified flag.
class QORVisuBodyCont : public QORIVisuBodyContainer, public QORIProjectFlag, public QORIStream {
  QOR_CLASS(QORVisuBodyCont);

 public:
  /// The lists, numbered as their blocks in the stream.
  enum List { Direct = 0, InSolidBody = 1, InOtherGeometry = 2, InWorkContext = 3, InWorkFeature = 4, ListCount = 5 };

  HRESULT GetIterator(std::unique_ptr<QORVisuBodyIteratorBase>& iterator, int mode) override;
  HRESULT GetIterator(std::unique_ptr<QORVisuBodyIteratorBase>& iterator) override;
  HRESULT Refresh(int mode) override;
  HRESULT GetTags(QORRawCollQORULONG32& tags, int mode) override;
  HRESULT GetTags(QORRawCollint& tags, int mode) override;
  HRESULT GetColorReader(std::unique_ptr<QORVisuBodyColorReader>& reader) override;
  HRESULT SetModified(const std::uint8_t& modified) override;
  HRESULT GetModified(std::uint8_t& modified) override;

  QORListValQORUnicodeString GetProjectFlags() override;
  QORListValQORUnicodeString GetAllProjectFlags() override;

  HRESULT Write(std::unique_ptr<QORStreamArea>& area) override;
  HRESULT Read(const QORStreamArea* area) override;

  const QORRawCollQORULONG32& GetList(List list) const { return lists_[list]; }

 private:
  /// Where a walk of the exported visualization is: at the root, or below a solid body or another geometry.
  enum class WalkMode { InSolidBody = 1, InOtherGeometry = 2, Root = 3 };

  QORISpecObject_var FindPart();
  void CollectExportedBodies(const QORISpecObject_var& part);
  void Walk(const QORRep* root);
  static WalkMode ModeBelow(const QORRep& rep, WalkMode mode);
  void CollectInWorkState(const QORISpecObject_var& part);
  void CollectVisibleChildren(const QORBaseUnknown_var& set, const QORUnicodeString& view);
  /// Reads the stream in the layout of `blocks` lists; false when its counts do not fill it exactly.
  bool ReadBlocks(const std::vector<std::uint32_t>& words, int blocks);
  /// The stored flags of the container announce the five-list layout.
  bool HasFiveBlocks();

  QORRawCollQORULONG32 lists_[ListCount];
  std::uint8_t modified_ = 0;
};
