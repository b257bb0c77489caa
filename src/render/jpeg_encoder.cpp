#include "jpeg_encoder.h"

#include <QImage>

#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE and size_t declared first
#include <cstdlib>

#include <jpeglib.h>

namespace {

// libjpeg reports a fatal error by calling error_exit, which by default ends the process.
// Ours formats the message and jumps back to the setjmp in Compress instead.
struct ErrorManager {
    jpeg_error_mgr base; // first member: libjpeg only knows the address of this part
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void JumpOutWithMessage(j_common_ptr info) {
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, manager->message);
    std::longjmp(manager->jump, 1);
}

// Warnings would otherwise go to stderr; an encoder warning does not spoil the file.
void DropMessage(j_common_ptr) {}

// Everything libjpeg touches, owned outside the function that calls setjmp so that a
// longjmp leaves no C++ object half-updated or undestroyed.
struct Compression {
    jpeg_compress_struct info{};
    ErrorManager errors{};
    unsigned char* buffer = nullptr; // malloc'ed by jpeg_mem_dest, grown as needed
    unsigned long size = 0;

    Compression() {
        info.err = jpeg_std_error(&errors.base);
        errors.base.error_exit = JumpOutWithMessage;
        errors.base.output_message = DropMessage;
    }
    ~Compression() {
        jpeg_destroy_compress(&info); // safe also when creation never happened: mem is null
        std::free(buffer);
    }
    Compression(const Compression&) = delete;
    Compression& operator=(const Compression&) = delete;
};

// Holds only trivially destructible locals: the longjmp from libjpeg lands here.
bool Compress(Compression& job, const QImage& rgb888) {
    if (setjmp(job.errors.jump) != 0)
        return false;

    jpeg_create_compress(&job.info);
    jpeg_mem_dest(&job.info, &job.buffer, &job.size);

    job.info.image_width = static_cast<JDIMENSION>(rgb888.width());
    job.info.image_height = static_cast<JDIMENSION>(rgb888.height());
    job.info.input_components = 3;
    job.info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&job.info); // YCbCr, Huffman, sequential (baseline) scan order
    jpeg_set_quality(&job.info, JpegQuality, TRUE);

    jpeg_start_compress(&job.info, TRUE);
    while (job.info.next_scanline < job.info.image_height) {
        const int y = static_cast<int>(job.info.next_scanline);
        JSAMPROW row = const_cast<JSAMPLE*>(rgb888.constScanLine(y));
        jpeg_write_scanlines(&job.info, &row, 1);
    }
    jpeg_finish_compress(&job.info);
    return true;
}

} // namespace

EncodedImage EncodeJpeg(const QImage& image) {
    // RGB888 rows are exactly the packed R, G, B samples that JCS_RGB expects.
    const QImage rgb888 = image.convertToFormat(QImage::Format_RGB888);

    Compression job;
    EncodedImage result;
    if (Compress(job, rgb888)) {
        result.bytes =
            QByteArray(reinterpret_cast<const char*>(job.buffer), static_cast<qsizetype>(job.size));
    } else {
        result.error = QString::fromLocal8Bit(job.errors.message);
    }
    return result;
}
