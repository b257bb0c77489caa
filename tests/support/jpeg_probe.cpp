/*
 * Decodes a JPEG held in memory with libjpeg and records its header facts, its middle pixel and
 * the message if decoding fails. ProbeJpeg owns the job object, Decompress works in it, and a
 * libjpeg error jumps from JumpOut back into Decompress, which then returns false.
 */
#include "support/jpeg_probe.h"

#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace {

struct ErrorManager {
    // Must stay the first member: JumpOut casts libjpeg's pointer to it back to the whole
    // ErrorManager.
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void JumpOut(j_common_ptr info) {
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, manager->message);
    std::longjmp(manager->jump, 1);
}

struct Decompression {
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    // Kept here rather than in Decompress, because longjmp runs no destructors there and would
    // leak it.
    std::vector<JSAMPLE> row;
    JpegProbe probe;

    Decompression() {
        info.err = jpeg_std_error(&errors.base);
        // Set after jpeg_std_error, which installs a default handler that exits the process.
        errors.base.error_exit = JumpOut;
    }
    ~Decompression() { jpeg_destroy_decompress(&info); }
};

bool Decompress(Decompression& job, const QByteArray& bytes) {
    if (setjmp(job.errors.jump) != 0)
        return false;
    jpeg_create_decompress(&job.info);
    jpeg_mem_src(&job.info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&job.info, TRUE);
    job.probe.width = static_cast<int>(job.info.image_width);
    job.probe.height = static_cast<int>(job.info.image_height);
    job.probe.components = job.info.num_components;
    job.probe.progressive = job.info.progressive_mode != 0;

    job.info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&job.info);
    job.row.resize(static_cast<size_t>(job.info.output_width) * 3);
    while (job.info.output_scanline < job.info.output_height) {
        const JDIMENSION y = job.info.output_scanline;
        JSAMPROW row = job.row.data();
        jpeg_read_scanlines(&job.info, &row, 1);
        if (y == job.info.output_height / 2) {
            // Three bytes per RGB pixel: width 5 gives 5 / 2 * 3 = 6, the third pixel.
            const size_t x = job.info.output_width / 2 * 3;
            job.probe.centre = QColor(job.row[x], job.row[x + 1], job.row[x + 2]);
        }
    }
    jpeg_finish_decompress(&job.info);
    return true;
}

} // namespace

JpegProbe ProbeJpeg(const QByteArray& bytes) {
    Decompression job;
    if (!Decompress(job, bytes))
        job.probe.error = QString::fromLocal8Bit(job.errors.message);
    return job.probe;
}
