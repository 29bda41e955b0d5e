#pragma once
// The stream of the B-rep mode container: its records saved with the part document as one area of 32-bit
// integers in length-prefixed blocks, and read back, checked whole, when the document is opened.
//
// The blocks, in order: the head (its version, then its infos); the tool columns ToolNumber, MainResult,
// UnfoldedResult, from version 3 ToolResultOut and LastChild, then FatherBody; the stamps of the tools then
// of the features; the feature columns Feature# and AssociatedTool, from version 4 SortingNumber; then,
// from version 2, the integer 7 and the sketch blocks: the features that have an axis, their axis stamps,
// their axis numbers, their counts of sub-elements, and the sub-elements' names, stamps and numbers.
// Version 1 carries one block there, skipped unread; version 0 nothing.

#include <memory>

#include "Host/Documents/QORIStream.h"
#include "Kivaform/QORZvrBrepMAccess/QORIZvrBRepModeContData.h"

class QORZvrBRepModeContStream : public QORIStream {
  QOR_CLASS(QORZvrBRepModeContStream);

 public:
  /// Writes the records into a new area, rebuilding them from the part first unless the part's features are
  /// loaded light. Always S_OK; without data the area holds one byte, which no reader accepts.
  HRESULT Stream(std::unique_ptr<QORStreamArea>& area);
  /// Reads the records back; E_FAIL without area. An area that does not hold a whole, consistent stream is
  /// reported as a warning, its records beyond the head are not read, and the answer is S_OK.
  HRESULT ReadStream(const QORStreamArea* area);

  HRESULT Write(std::unique_ptr<QORStreamArea>& area) override { return Stream(area); }
  HRESULT Read(const QORStreamArea* area) override { return ReadStream(area); }

 private:
  QORIZvrBRepModeContData_var Data();
};
