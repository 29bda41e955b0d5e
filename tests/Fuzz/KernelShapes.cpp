// The kernel's section of a stored result, read through its public entry point. The input is the kernel's text
// of the shapes, a NUL, then the bodies' and cells' entries; the target frames them as the writer does, with the
// text's length made good, so that damage to the text reaches the host's check of it and the kernel's reader.
// A stream reads or is refused with the kernel's error; the bodies it reads are measured, and written into a
// stream that reads again.

#include "Host/Kernel/QORDynMassProperties3D.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Kernel/QORKernelStream.h"
#include "tests/Fuzz/Support/Fuzz.h"
#include "tests/Fuzz/Support/FuzzKernel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Fuzz::Bytes stream = Fuzz::KernelStreamOf(Fuzz::BytesOf(data, size));
  QORListValQORBody_var bodies;
  const QORGeoFactory_var factory = QORCreateGeoFactory();
  Fuzz::Decode([&] { bodies = QORKernelStream::Unstream(stream, factory.Get()); }, {"QORKernelError"});
  if (bodies.Size() == 0) return 0;
  for (const QORBody_var& body : bodies)
    Fuzz::Decode([&] { QORDynCreateMassProperties3D(body.Get()); }, {"QORKernelError"});
  Fuzz::Bytes again;
  Fuzz::Decode([&] {
    QORListPtrQORBody read;
    for (const QORBody_var& body : bodies) read.Append(body.Get());
    again = QORKernelStream::Stream(read);
  });
  const QORGeoFactory_var other = QORCreateGeoFactory();
  try {
    if (QORKernelStream::Unstream(again, other.Get()).Size() != bodies.Size())
      Fuzz::Fault("the bodies read from a stream, written again, read as another number of bodies");
  } catch (const QORThrown& thrown) {
    Fuzz::Fault("the bodies read from a stream, written again, do not read: " +
                thrown->GetMessageText().ConvertToChar());
  }
  return 0;
}
