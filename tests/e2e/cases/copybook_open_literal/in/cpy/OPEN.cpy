      * An open literal.
       01  X PIC X(4) VALUE "OPEN
           .
       01  Y PIC X.
