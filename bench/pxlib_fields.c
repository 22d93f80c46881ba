/* The peer for describing a Paradox table: opens it with pxlib and lists its fields, as a small C tool does. */

#include <paradox.h>
#include <stdio.h>

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: pxlib_fields TABLE.DB\n");
        return 2;
    }
    PX_boot();
    pxdoc_t* doc = PX_new();
    if (doc == NULL || PX_open_file(doc, argv[1]) < 0) {
        fprintf(stderr, "pxlib_fields: cannot open %s\n", argv[1]);
        return 1;
    }
    const int count = PX_get_num_fields(doc);
    for (int i = 0; i < count; ++i) {
        const pxfield_t* field = PX_get_field(doc, i);
        printf("%s\t%d\t%d\n", field->px_fname, field->px_ftype, field->px_flen);
    }
    PX_close(doc);
    PX_delete(doc);
    PX_shutdown();
    return 0;
}
