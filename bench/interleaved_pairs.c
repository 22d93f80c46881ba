/* Times two commands as whole processes in alternating pairs (A B, B A, A B, ...), so that the load of a
 * shared machine falls on both alike, and prints the median wall time of each in milliseconds, then the
 * median processor time (user and system) of each: on a loaded machine the wall time mostly measures
 * the wait for a processor.
 * Usage: interleaved_pairs PAIRS COMMAND_A... -- COMMAND_B...
 * Each command runs without a shell, its output discarded; a command that fails stops the timing. */

#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>

extern char** environ;

struct Times {
    double wall;
    double processor;
};

static double Milliseconds(struct timeval t) {
    return (double)t.tv_sec * 1e3 + (double)t.tv_usec / 1e3;
}

static struct Times Run(char** command) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    struct timespec start, end;
    clock_gettime(CLOCK_MONOTONIC, &start);
    pid_t child;
    int status = 0;
    const int spawnError = posix_spawn(&child, command[0], &actions, NULL, command, environ);
    struct rusage usage = {0};
    if (spawnError == 0) wait4(child, &status, 0, &usage);
    clock_gettime(CLOCK_MONOTONIC, &end);
    posix_spawn_file_actions_destroy(&actions);
    if (spawnError != 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        fprintf(stderr, "interleaved_pairs: %s %s\n", command[0], spawnError ? strerror(spawnError) : "failed");
        exit(1);
    }
    const struct Times times = {(double)(end.tv_sec - start.tv_sec) * 1e3 + (double)(end.tv_nsec - start.tv_nsec) / 1e6,
                                Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime)};
    return times;
}

static int Ascending(const void* a, const void* b) {
    const double x = *(const double*)a, y = *(const double*)b;
    return (x > y) - (x < y);
}

static double Median(double* times, int count) {
    qsort(times, (size_t)count, sizeof *times, Ascending);
    return count % 2 ? times[count / 2] : (times[count / 2 - 1] + times[count / 2]) / 2;
}

int main(int argc, char** argv) {
    int split = 2;
    while (split < argc && strcmp(argv[split], "--") != 0) ++split;
    const int pairs = argc > 1 ? atoi(argv[1]) : 0;
    if (pairs <= 0 || split == 2 || split >= argc - 1) {
        fprintf(stderr, "usage: interleaved_pairs PAIRS COMMAND_A... -- COMMAND_B...\n");
        return 2;
    }
    argv[split] = NULL;
    char** commandFirst = argv + 2;
    char** commandSecond = argv + split + 1;
    struct Times* first = malloc(sizeof(struct Times) * (size_t)pairs);
    struct Times* second = malloc(sizeof(struct Times) * (size_t)pairs);
    double* column = malloc(sizeof(double) * (size_t)pairs);
    if (first == NULL || second == NULL || column == NULL) return 1;
    for (int i = 0; i < pairs / 5 + 1; ++i) { /* warm-up: caches, page cache, processor frequency */
        Run(commandFirst);
        Run(commandSecond);
    }
    for (int i = 0; i < pairs; ++i) {
        if (i % 2 == 0) {
            first[i] = Run(commandFirst);
            second[i] = Run(commandSecond);
        } else {
            second[i] = Run(commandSecond);
            first[i] = Run(commandFirst);
        }
    }
    for (int i = 0; i < pairs; ++i) column[i] = first[i].wall;
    printf("%.3f", Median(column, pairs));
    for (int i = 0; i < pairs; ++i) column[i] = second[i].wall;
    printf(" %.3f", Median(column, pairs));
    for (int i = 0; i < pairs; ++i) column[i] = first[i].processor;
    printf(" %.3f", Median(column, pairs));
    for (int i = 0; i < pairs; ++i) column[i] = second[i].processor;
    printf(" %.3f\n", Median(column, pairs));
    free(first);
    free(second);
    free(column);
    return 0;
}
