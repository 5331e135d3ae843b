// A library with a small block of thread-local storage: loaded with dlopen, it gets the block from
// malloc at the first use on each thread (threadlocalblocktest.cpp).
__thread char ThreadLocalBlock[16];

char* useThreadLocalBlock(void)
{
    ThreadLocalBlock[0] = 1;
    return ThreadLocalBlock;
}
